#include "CheckpointGuide.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "ActiveState.h"
#include "JeepController.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/RefResolver.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "physics/Rigidbody.h"
#include "vehicle/VehicleController.h"

namespace wt {
namespace {

constexpr float kDegrees = 57.2957795f;
constexpr float kKmh = 3.6f;

float Flat(Vector3 v) { return std::hypot(v.x, v.z); }

// "120 m", made on the stack: the guide writes it every frame.
struct Metres {
    explicit Metres(long metres) {
        char* end = std::to_chars(digits, digits + sizeof digits - 2, metres).ptr;
        *end++ = ' ';
        *end++ = 'm';
        length = static_cast<std::size_t>(end - digits);
    }
    operator std::string_view() const { return {digits, length}; }
    char digits[24];
    std::size_t length = 0;
};

// A text is set only when it changes: most frames show what the last one did.
void ShowText(Text& label, std::string_view text) {
    if (label.text != text) label.text = text;
}

} // namespace

void CheckpointGuide::Describe(TypeBuilder<CheckpointGuide>& t) {
    t.Field("arrow", &CheckpointGuide::arrow);
    t.Field("distance", &CheckpointGuide::distance);
    t.Field("objectiveText", &CheckpointGuide::objectiveText);
    t.Field("wrongWay", &CheckpointGuide::wrongWay);
}

float CheckpointGuide::Bearing(Vector3 from, Vector3 heading, Vector3 to) {
    const Vector3 offset = to - from;
    if (Flat(heading) <= 0 || Flat(offset) <= 0) return 0;
    // Right of a heading (x, z) on the ground is (z, -x).
    const float ahead = heading.x * offset.x + heading.z * offset.z;
    const float right = heading.z * offset.x - heading.x * offset.z;
    const float degrees = std::atan2(right, ahead) * kDegrees;
    return degrees <= -180 ? degrees + 360 : degrees;
}

GuideTarget* CheckpointGuide::Pick(const std::vector<Ref<GuideTarget>>& targets) {
    GuideTarget* best = nullptr;
    for (const Ref<GuideTarget>& t : targets) {
        // Order first: a waymark's lead is a walk of every target, asked only of one that would win.
        if (!t || (best && t->order >= best->order)) continue;
        if (!t->available() || (t->isWaymark() && !Leads(*t, targets))) continue;
        best = t.get();
    }
    return best;
}

bool CheckpointGuide::Leads(const GuideTarget& waymark, const std::vector<Ref<GuideTarget>>& targets) {
    const GuideTarget* next = nullptr;
    for (const Ref<GuideTarget>& t : targets) {
        if (!t || t->isWaymark() || t->order <= waymark.order) continue;
        if (t->reached()) return false; // the jeep is beyond it
        if (!next || t->order < next->order) next = t.get();
    }
    return next && next->isActiveAndEnabled();
}

int CheckpointGuide::ReachedOrder(const std::vector<Ref<GuideTarget>>& targets) {
    int reached = std::numeric_limits<int>::min();
    for (const Ref<GuideTarget>& t : targets)
        if (t && !t->isWaymark() && t->reached()) reached = std::max(reached, t->order);
    return reached;
}

GuideTarget* CheckpointGuide::Next(const JeepController& jeep) {
    const VehicleController* vehicle = jeep.vehicleController.get();
    if (vehicle && vehicle->resetPending()) {
        // Put back at the last story target: the waymarks beyond it lie ahead again.
        const int reached = ReachedOrder(targets_);
        for (const Ref<GuideTarget>& t : targets_)
            if (t && t->isWaymark() && t->order > reached) t->Rearm();
        return Pick(targets_);
    }
    GuideTarget* next = Pick(targets_);
    for (std::size_t i = 0; next && next->PassedBy(jeep.transform().position()) && i < targets_.size(); ++i) {
        next->Pass();
        next = Pick(targets_);
    }
    return next;
}

void CheckpointGuide::OnEnable() {
    awayFor_ = 0;
    SetActive(wrongWay, false);
    FindTargets();
}

void CheckpointGuide::FindTargets() {
    scannedAt_ = Time::unscaledTime();
    // Nothing joined, left or moved in the live objects: the search would find the same.
    const Scene* scene = &SceneManager::GetActiveScene();
    if (scannedScene_ == scene && scannedRevision_ == GameObject::liveRevision()) return;
    scannedScene_ = scene;
    scannedRevision_ = GameObject::liveRevision();
    targets_.clear();
    for (const auto& root : SceneManager::GetActiveScene().roots())
        for (GuideTarget* t : root->GetComponentsInChildren<GuideTarget>(true)) targets_.emplace_back(t);
}

void CheckpointGuide::Update() {
    JeepController* jeep = JeepController::instance.get();
    GuideTarget* next = jeep ? Next(*jeep) : Pick(targets_);
    // The level is built after the scene: look again now and then while nothing is found.
    if (!next && Time::unscaledTime() - scannedAt_ >= kRescanSeconds) {
        FindTargets();
        next = jeep ? Next(*jeep) : Pick(targets_);
    }
    if (next != target_.get() && next)
        Debug::Log("Guide: next target " + ObjectPath(next->gameObject()) + " at " + std::to_string(next->order));
    target_ = next;
    if (!target_ || !jeep) {
        ShowNoTarget();
        return;
    }
    const Transform& car = jeep->transform();
    const Vector3 from = car.position(), to = target_->transform().position();
    bearing_ = Bearing(from, car.forward(), to);
    SetActive(arrow, true);
    if (arrow) arrow->transform().SetLocalEulerAngles({0, 0, -bearing_});
    if (distance) {
        distance->gameObject().SetActive(true);
        ShowText(*distance, Metres(std::lround(Flat(to - from))));
    }
    if (objectiveText && !target_->objective.empty()) ShowText(*objectiveText, target_->objective);
    const Rigidbody* body = jeep->vehicleController ? jeep->vehicleController->rigidbody() : nullptr;
    WatchHeading(from, body ? body->velocity() : Vector3::zero());
}

void CheckpointGuide::ShowNoTarget() {
    SetActive(arrow, false);
    if (distance) distance->gameObject().SetActive(false);
    awayFor_ = 0;
    SetActive(wrongWay, false);
}

void CheckpointGuide::WatchHeading(Vector3 position, Vector3 velocity) {
    // The way the jeep travels, not the way it faces: reversing toward the target is fine.
    const bool away = Flat(velocity) * kKmh >= kMovingKmh &&
                      std::abs(Bearing(position, velocity, target_->transform().position())) > kAwayDegrees;
    const bool wasShown = wrongWayShown();
    awayFor_ = away ? std::min(awayFor_ + Time::deltaTime(), kWrongWaySeconds) : 0;
    if (wrongWayShown() && !wasShown) Debug::Log("Guide: WRONG WAY, heading away from " + target_->gameObject().name());
    SetActive(wrongWay, wrongWayShown());
}

} // namespace wt
