#include "VehicleCamera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <btBulletDynamicsCommon.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "physics/PhysicsWorld.h"
#include "physics/RayRegion.h"

namespace wt {
namespace {
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
constexpr float kJumpFactor = 4;     // further than this many follow distances: snap
constexpr float kMinReach = 1.0f;    // m from the look point the camera is pulled in to at most
constexpr float kGroundProbe = 0.3f; // m above the camera the ground ray starts
constexpr int kFramingSteps = 40;    // tries of the trailer framing, each a little higher and further
constexpr float kFramingBack = 0.8f;
constexpr float kFramingUp = 0.45f;
constexpr float kTrailerLook = 0.35f; // of the way from the vehicle's look point to the trailer's middle

float Ease(float rate, float dt) { return 1 - std::exp(-std::max(rate, 0.0f) * dt); }

float AngleBetween(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// Whether the segment from a to b passes through the box.
bool SegmentMeetsBox(Vector3 a, Vector3 b, Vector3 lo, Vector3 hi) {
    float enter = 0, leave = 1;
    const std::array<float, 3> from{a.x, a.y, a.z}, d{b.x - a.x, b.y - a.y, b.z - a.z}, min{lo.x, lo.y, lo.z},
        max{hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-6f) {
            if (from[i] < min[i] || from[i] > max[i]) return false;
            continue;
        }
        float t1 = (min[i] - from[i]) / d[i], t2 = (max[i] - from[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    return true;
}
} // namespace

void VehicleCamera::Describe(TypeBuilder<VehicleCamera>& t) {
    t.Field("target", &VehicleCamera::target);
    t.Field("trailer", &VehicleCamera::trailer);
    t.Field("distance", &VehicleCamera::distance);
    t.Field("height", &VehicleCamera::height);
    t.Field("lookHeight", &VehicleCamera::lookHeight);
    t.Field("followRate", &VehicleCamera::followRate);
    t.Field("turnRate", &VehicleCamera::turnRate);
    t.Field("maxLag", &VehicleCamera::maxLag);
    t.Field("lookAhead", &VehicleCamera::lookAhead);
    t.Field("maxLookAhead", &VehicleCamera::maxLookAhead);
    t.Field("speedDistance", &VehicleCamera::speedDistance);
    t.Field("maxSpeedDistance", &VehicleCamera::maxSpeedDistance);
    t.Field("groundClearance", &VehicleCamera::groundClearance);
    t.Field("pullInMargin", &VehicleCamera::pullInMargin);
    t.Field("easeOutRate", &VehicleCamera::easeOutRate);
    t.Field("viewAngle", &VehicleCamera::viewAngle);
    t.Method("SetTarget", &VehicleCamera::SetTargetObject);
    t.Method("SetDistance", &VehicleCamera::SetDistance);
    t.Method("SetTrailer", &VehicleCamera::SetTrailer);
}

void VehicleCamera::SetTarget(VehicleController* vehicle) { target = vehicle; }

void VehicleCamera::SetTargetObject(GameObject* vehicle) {
    VehicleController* controller = vehicle ? vehicle->GetComponent<VehicleController>() : nullptr;
    if (vehicle && !controller)
        Debug::LogWarning("VehicleCamera: '" + vehicle->name() +
                          "' has no VehicleController to follow; target the object that carries it");
    SetTarget(controller);
}

void VehicleCamera::SetDistance(float metres) { distance = std::max(metres, 0.0f); }

void VehicleCamera::SetTrailer(GameObject* towed) { trailer = towed; }

float VehicleCamera::Heading(const Transform& t, float fallback) {
    Vector3 f = t.forward();
    if (f.x * f.x + f.z * f.z < 1e-6f) return fallback; // pointing straight up or down
    return std::atan2(f.x, f.z) * kDegrees;
}

Vector3 VehicleCamera::Back() const {
    float yaw = yaw_ / kDegrees;
    return {-std::sin(yaw), 0, -std::cos(yaw)};
}

void VehicleCamera::FollowHeading(float heading, float dt) {
    // The exact step of a critically damped spring, steady at any frame time.
    const float w = std::max(turnRate, 0.0f);
    const float decay = std::exp(-w * dt);
    float lag = AngleBetween(heading, yaw_);
    const float push = (yawSpeed_ + w * lag) * dt;
    yawSpeed_ = (yawSpeed_ - w * push) * decay;
    lag = (lag + push) * decay;
    const float limit = std::max(maxLag, 0.0f);
    if (std::fabs(lag) > limit) {
        lag = std::copysign(limit, lag);
        if (yawSpeed_ * lag > 0) yawSpeed_ = 0;
    }
    yaw_ = heading + lag;
}

Vector3 VehicleCamera::LookPoint(const VehicleController& vehicle, float dt) {
    Vector3 lead;
    if (const Rigidbody* body = vehicle.rigidbody()) {
        Vector3 v = body->velocity();
        v.y = 0;
        // Reversing does not lead: the look point would swing towards the camera.
        if (Vector3::Dot(v, vehicle.transform().forward()) > 0) lead = v * std::max(lookAhead, 0.0f);
        const float length = lead.magnitude();
        if (length > maxLookAhead && length > 0) lead = lead * (std::max(maxLookAhead, 0.0f) / length);
    }
    lead_ = dt > 0 ? Vector3::Lerp(lead_, lead, Ease(followRate, dt)) : lead;
    return vehicle.transform().position() + Vector3::up() * lookHeight + lead_;
}

float VehicleCamera::SpeedDistance(const VehicleController& vehicle) const {
    const Rigidbody* body = vehicle.rigidbody();
    if (!body) return 0;
    const float ahead = Vector3::Dot(body->velocity(), vehicle.transform().forward());
    return std::clamp(ahead * speedDistance, 0.0f, std::max(maxSpeedDistance, 0.0f));
}

bool VehicleCamera::BodyBounds(const Rigidbody* body, Box& box) {
    if (!body || body->parts().empty()) return false;
    btVector3 lo, hi;
    body->bt().getAabb(lo, hi);
    box = {{float(lo.x()), float(lo.y()), float(lo.z())}, {float(hi.x()), float(hi.y()), float(hi.z())}};
    return true;
}

const Rigidbody* VehicleCamera::TowedBody() {
    GameObject* towed = trailer.get();
    // Its components change only with the live revision.
    if (towed != towedFrom_ || towedAt_ != GameObject::liveRevision()) {
        towedBody_ = towed ? towed->GetComponent<Rigidbody>() : nullptr;
        towedFrom_ = towed;
        towedAt_ = GameObject::liveRevision();
    }
    return towedBody_;
}

bool VehicleCamera::TrailerBounds(const Rigidbody* towed, Box& box) const {
    return towed && trailer->activeInHierarchy() && BodyBounds(towed, box);
}

void VehicleCamera::FrameTrailer(const Box& box, Vector3 base, Vector3 look, float& wantDistance,
                                 float& wantHeight) const {
    const Vector3 margin{pullInMargin, pullInMargin, pullInMargin};
    const Vector3 sight = base + Vector3::up() * lookHeight;
    const float halfCone = std::clamp(viewAngle, 1.0f, 170.0f) * 0.5f / kDegrees;
    std::array<Vector3, 16> corners; // the trailer's and the vehicle's: no allocation a frame
    std::size_t cornerCount = 0;
    auto addCorners = [&](const Box& b) {
        for (int i = 0; i < 8; ++i)
            corners[cornerCount++] = {i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z};
    };
    addCorners(box);
    // The look point sits between the two, so the vehicle itself must be kept in the cone too.
    if (Box own; BodyBounds(target ? target->rigidbody() : nullptr, own)) addCorners(own);
    auto fits = [&](float d, float h) {
        const Vector3 eye = base + Back() * d + Vector3::up() * h;
        if (SegmentMeetsBox(eye, sight, box.min - margin, box.max + margin)) return false;
        const Vector3 view = (look - eye).normalized();
        return std::all_of(corners.begin(), corners.begin() + cornerCount, [&](Vector3 c) {
            return std::acos(std::clamp(Vector3::Dot((c - eye).normalized(), view), -1.0f, 1.0f)) <= halfCone;
        });
    };
    for (int step = 0; step <= kFramingSteps; ++step) {
        const float d = wantDistance + step * kFramingBack, h = wantHeight + step * kFramingUp;
        if (fits(d, h) || step == kFramingSteps) {
            wantDistance = d;
            wantHeight = h;
            return;
        }
    }
}

Vector3 VehicleCamera::PullIn(Vector3 pivot, Vector3 wanted, float dt, const Rigidbody* towed) {
    const Vector3 ray = wanted - pivot;
    const float length = ray.magnitude();
    PhysicsWorld* world = PhysicsWorld::Find();
    if (!world || length < 1e-3f) return wanted;
    const VehicleController* vehicle = target.get();
    float clear = 1;
    RaycastHit hit;
    if (world->RaycastPast(pivot, ray, length + pullInMargin, hit, vehicle ? vehicle->rigidbody() : nullptr, towed,
                           &region_))
        clear = std::clamp((hit.distance - pullInMargin) / length, std::min(kMinReach / length, 1.0f), 1.0f);
    // In at once, so nothing hides the vehicle; out slowly, so passing a post does not pump.
    reach_ = clear < reach_ ? clear : reach_ + (clear - reach_) * Ease(easeOutRate, dt);
    return pivot + ray * reach_;
}

void VehicleCamera::GatherAround(Vector3 pivot, Vector3 wanted) {
    // The sight line with its margin, and the ground ray from any place along it (from just
    // above to the clearance below): one walk of the broadphase for both rays. A ray outside
    // the box walks the broadphase as ever.
    const PhysicsWorld* world = PhysicsWorld::Find();
    if (!world) return;
    const float margin = std::max(pullInMargin, 0.0f);
    const Vector3 lo{std::min(pivot.x, wanted.x) - margin,
                     std::min(pivot.y, wanted.y) - margin - std::max(groundClearance, 0.0f),
                     std::min(pivot.z, wanted.z) - margin};
    const Vector3 hi{std::max(pivot.x, wanted.x) + margin, std::max(pivot.y, wanted.y) + margin + kGroundProbe,
                     std::max(pivot.z, wanted.z) + margin};
    world->Gather(region_, lo, hi);
}

Vector3 VehicleCamera::KeepAboveGround(Vector3 place, const Rigidbody* towed) const {
    PhysicsWorld* world = PhysicsWorld::Find();
    if (!world) return place;
    const VehicleController* vehicle = target.get();
    // Straight down from the camera: the pull-in keeps it out of solids, and a ray from higher up
    // would set it on top of a canopy it stands under.
    const Vector3 from{place.x, place.y + kGroundProbe, place.z};
    RaycastHit hit;
    if (world->RaycastPast(from, Vector3{0, -1, 0}, kGroundProbe + groundClearance, hit,
                           vehicle ? vehicle->rigidbody() : nullptr, towed, &region_))
        place.y = std::max(place.y, hit.point.y + groundClearance);
    return place;
}

void VehicleCamera::Snap(const VehicleController& vehicle) {
    yaw_ = Heading(vehicle.transform(), yaw_);
    yawSpeed_ = 0;
    reach_ = 1;
}

void VehicleCamera::LateUpdate() {
    VehicleController* vehicle = target.get();
    if (!vehicle) {
        following_ = nullptr;
        return;
    }
    const Transform& t = vehicle->transform();
    const Vector3 base = t.position();
    bool snap = vehicle != following_ ||
                Vector3::Distance(transform().position(), base) >
                    kJumpFactor * std::max(distanceNow_ + heightNow_, std::max(distance + height, 1.0f));
    following_ = vehicle;
    const float dt = snap ? 0 : Time::deltaTime();
    if (snap)
        Snap(*vehicle);
    else
        FollowHeading(Heading(t, yaw_), dt);

    Vector3 look = LookPoint(*vehicle, dt);
    float wantDistance = distance + SpeedDistance(*vehicle), wantHeight = height;
    const Rigidbody* towed = TowedBody();
    if (Box box; TrailerBounds(towed, box)) {
        // Aiming between the vehicle and what it tows frames both from nearer. The tow comes and
        // goes behind a cutscene or a fade, so the look point may move at once.
        look = Vector3::Lerp(look, (box.min + box.max) * 0.5f, kTrailerLook);
        FrameTrailer(box, base, look, wantDistance, wantHeight);
    }
    if (snap) {
        distanceNow_ = wantDistance;
        heightNow_ = wantHeight;
    } else {
        distanceNow_ += (wantDistance - distanceNow_) * Ease(followRate, dt);
        heightNow_ += (wantHeight - heightNow_) * Ease(followRate, dt);
    }
    const Vector3 pivot = base + Vector3::up() * lookHeight;
    const Vector3 wanted = base + Back() * distanceNow_ + Vector3::up() * heightNow_;
    GatherAround(pivot, wanted);
    transform().SetPosition(KeepAboveGround(PullIn(pivot, wanted, dt, towed), towed));
    region_.Clear();
    transform().LookAt(look);
}

} // namespace wt
