#include "Autopilot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "AutopilotControls.h"
#include "ProcessMemory.h"
#include "RunStats.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "game/AutopilotRoute.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/JeepController.h"
#include "game/LevelComplete.h"
#include "game/UIManager.h"
#include "rating/NativeAndroidRateDialogListener.h"
#include "vehicle/ControlModeSelector.h"

namespace wt {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kWheelBase = 2.7f;        // metres between the jeep's axles
constexpr float kSteerLock = 35;          // the vehicle's lock at standstill, degrees
constexpr float kSteerLockAtSpeed = 0.6f; // share of it lost at 120 km/h
constexpr float kLookAheadBase = 7, kLookAheadPerMps = 0.55f;
constexpr double kStuckSeconds = 3, kTippedSeconds = 1.2, kResetPause = 4;
constexpr float kStuckKmh = 2;

float Degrees(float radians) { return radians * 180 / kPi; }

// Signed angle from the jeep's heading to a direction on the ground: right is positive.
float BearingTo(const Transform& t, float dx, float dz) {
    const Vector3 f = t.forward();
    const Vector3 r = t.right();
    return std::atan2(dx * r.x + dz * r.z, dx * f.x + dz * f.z);
}

void SetAxes(float throttle, float steer) {
    Input& input = Engine::current().input();
    input.SetAxis("Vertical", throttle);
    input.SetAxis("Horizontal", steer);
    input.SetAxis("Brake", 0);
}

bool Shown(const Ref<GameObject>& o) { return AutopilotControls::Shown(o); }
bool Press(Button* button) { return AutopilotControls::Press(button); }
Button* ButtonCalling(GameObject& root, std::string_view method) {
    return AutopilotControls::ButtonCalling(root, method);
}

std::string Fixed1(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

int ParseInt(std::string_view text) {
    int value = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : -1;
}

} // namespace

std::optional<Autopilot::Levels> Autopilot::ParseLevels(std::string_view text) {
    const auto dash = text.find('-');
    Levels l;
    l.first = ParseInt(text.substr(0, dash));
    l.last = dash == std::string_view::npos ? l.first : ParseInt(text.substr(dash + 1));
    if (l.first < 0 || l.last < l.first || l.last > GameManager::kLastLevel) return std::nullopt;
    return l;
}

Autopilot::Autopilot(Levels levels, const RunStats& stats, int stories, WhenDone whenDone,
                     std::unique_ptr<PlayerBot> player)
    : levels_(levels), stats_(stats), whenDone_(whenDone), storiesLeft_(stories), player_(std::move(player)) {}

void Autopilot::HandsOff() {
    // The player's keys feed the axes through the keyboard: writing them here would fight it.
    if (player_)
        player_->LetGo();
    else
        SetAxes(0, 0);
}

void Autopilot::Begin() {
    levelStartTime_ = Time::time();
    wallAtLevelStart_ = std::chrono::steady_clock::now();
    completedSeen_ = storyStart_ = stats_.levelsCompleted();
    takenOver_ = GameManager::instance;
}

void Autopilot::Finish(std::string failure) {
    done_ = true;
    failure_ = std::move(failure);
    HandsOff();
    if (whenDone_ == WhenDone::Quit)
        Application::Quit();
    else if (!failure_.empty()) // the run goes on: the log tells why it stopped
        Debug::LogError(failure_);
}

void Autopilot::NextStory() {
    storyStart_ = completedSeen_;
    finishAt_ = -1;
}

void Autopilot::NoteCompleted(int completed) {
    // A level completed on the way out of a run is not one of its levels.
    if (leaving_) storyStart_ += completed - completedSeen_;
    completedSeen_ = completed;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallAtLevelStart_).count();
    Debug::Log("Autopilot: level " + std::to_string(GameData::CurrentLevelNo() + 1) + " completed after " +
               std::to_string(static_cast<int>(Time::time() - levelStartTime_)) + " game seconds (" + Fixed1(wall) +
               " wall seconds) with " + std::to_string(stats_.resets() - resetsAtLevelStart_) + " resets");
}

int Autopilot::NextLevel() const {
    const int played = completedSeen_ - storyStart_;
    return played >= levels_.count() ? -1 : levels_.first + played;
}

void Autopilot::EndFrame() {
    if (done_) return;
    if (const int completed = stats_.levelsCompleted(); completed > completedSeen_) NoteCompleted(completed);
    overlays_.Step();
    if (Application::isPaused()) return; // an advert or the store covers the game
    if (Time::time() - levelStartTime_ > kLevelTimeout) {
        Finish("autopilot: level " + std::to_string(GameData::CurrentLevelNo()) + " was not completed within " +
               std::to_string(static_cast<int>(kLevelTimeout)) + " game seconds");
        return;
    }
    if (UIManager* ui = UIManager::instance.get(); ui && GameManager::instance)
        PlayLevel(*ui);
    else
        PlayFrontEnd();
}

void Autopilot::PlayFrontEnd() {
    HandsOff();
    const int next = NextLevel();
    if (next >= 0) levelStartTime_ = Time::time(); // the menu and the cutscene are not the level's time
    const bool inMenu = menu_.Step(next);
    if (!menu_.failure().empty()) {
        Finish(menu_.failure());
        return;
    }
    if (!inMenu) return;
    // Back in the menu with every level played: it looks at the balance a moment.
    if (finishAt_ < 0) finishAt_ = Time::time() + kFinalHold;
    if (Time::time() < finishAt_) return;
    // One line a story, so that endurance runs can see memory settle.
    Debug::Log("Autopilot: story done after " + std::to_string(completedSeen_) + " levels, resident memory " +
               std::to_string(ProcessMemory::ResidentMb()) + " MB");
    if (--storiesLeft_ > 0)
        NextStory();
    else
        Finish();
}

void Autopilot::PlayLevel(UIManager& ui) {
    GameManager& game = *GameManager::instance;
    if (levelSeen_ != &game) { // a new run of a level: the scene was (re)loaded
        levelSeen_ = &game;
        leaving_ = takenOver_ == &game || GameData::CurrentLevelNo() != NextLevel();
        // The route driver takes a wheel-like control, whatever the settings hold: the axis is the
        // steering, with no easing of its own. The player keeps the settings' control, as a person does.
        if (player_)
            player_->NewRun(Time::unscaledTime());
        else
            ControlModeSelector::Apply(ControlMode::SteeringWheel);
        levelStartTime_ = Time::time();
        resetsAtLevelStart_ = stats_.resets();
        wallAtLevelStart_ = std::chrono::steady_clock::now();
        route_ = nullptr;
        progress_ = 0;
        switchedTo4x_ = false;
        slowSince_ = tippedSince_ = -1;
    }
    if (leaving_) {
        LeaveLevel(ui);
        return;
    }
    // A press made: the loading screen is on its way, nothing more to press.
    if (Shown(ui.loadingMenu) || Shown(ui.loadingGamePlay)) return;
    if (Shown(ui.levelCompleteUI)) {
        HandsOff();
        if (AnswerRateDialog()) return;
        // After the last level the next-level control is the way home; before it, the menu
        // control, so that the next level is chosen in the menu as a player would.
        const char* leave = GameData::CurrentLevelNo() == GameManager::kLastLevel ? "NextLevel" : "MainMenu";
        if (auto* screen = ui.levelCompleteUI->GetComponent<LevelComplete>(); screen && Shown(screen->completeButtons))
            PressOnce(ButtonCalling(*screen->completeButtons, leave));
        return;
    }
    if (player_) {
        player_->Step(ui, Time::unscaledTime());
        return;
    }
    if (Shown(ui.startEngineButton)) PressOnce(ui.startEngineButton->GetComponent<Button>());
    if (!switchedTo4x_ && (Shown(ui._4xHand) || Shown(ui._use4xPopup))) {
        if (!game.isEngineUpgrade && Shown(ui._2xUpgrade)) Press(ui._2xUpgrade->GetComponent<Button>());
        switchedTo4x_ = game.isEngineUpgrade;
    }
    JeepController* jeep = JeepController::instance.get();
    VehicleController* vehicle = jeep ? jeep->vehicleController.get() : nullptr;
    if (!vehicle || !vehicle->canControl || !vehicle->engineRunning || !Shown(ui.playerUI)) {
        SetAxes(0, 0);
        slowSince_ = tippedSince_ = -1;
        return;
    }
    Drive(*jeep, *vehicle);
    WatchForStuck(ui, *vehicle, jeep->gameObject());
}

// One press a decision: a control still on view gets another look before another press.
void Autopilot::PressOnce(Button* control) {
    if (control && pressLook_.Settled(control) && Press(control)) pressLook_.Reset();
}

bool Autopilot::AnswerRateDialog() {
    NativeAndroidRateDialogListener* dialog = rateDialog_.Find([] {
        NativeAndroidRateDialogListener* found = nullptr;
        for (const auto& root : SceneManager::GetActiveScene().roots())
            if ((found = root->GetComponentInChildren<NativeAndroidRateDialogListener>())) break;
        return found;
    });
    if (!dialog) {
        rateLook_.Reset();
        return false;
    }
    // Its thank-you view has no later button: it closes by itself.
    if (rateLook_.Settled(dialog) && Press(ButtonCalling(dialog->gameObject(), "laterBtnClicked"))) {
        Debug::Log("Autopilot: pressing the rate dialog's later button");
        rateLook_.Reset();
    }
    return true;
}

void Autopilot::LeaveLevel(UIManager& ui) {
    HandsOff();
    if (AnswerRateDialog() || Shown(ui.loadingMenu) || Shown(ui.loadingGamePlay)) return;
    // The first of the level's screens that offers a way towards the menu.
    Button* control = nullptr;
    auto* complete = Shown(ui.levelCompleteUI) ? ui.levelCompleteUI->GetComponent<LevelComplete>() : nullptr;
    if (Shown(ui.pausePanel)) // first: the game stands still under it
        control = ButtonCalling(*ui.pausePanel, "MainMenu");
    else if (complete)
        control = Shown(complete->completeButtons) ? ButtonCalling(*complete->completeButtons, "MainMenu") : nullptr;
    else if (Shown(ui.playerUI))
        control = ButtonCalling(*ui.playerUI, "GamePause");
    else if (Shown(ui.startEngineButton))
        control = ui.startEngineButton->GetComponent<Button>();
    if (control && look_.Settled(control) && Press(control)) {
        Debug::Log("Autopilot: leaving level " + std::to_string(GameData::CurrentLevelNo() + 1) +
                   " for the menu: pressing " + control->gameObject().name());
        look_.Reset();
    }
}

AutopilotRoute* Autopilot::Route() {
    if (!route_) {
        for (const auto& root : SceneManager::GetActiveScene().roots()) {
            if (auto* r = root->GetComponentInChildren<AutopilotRoute>(); r && r->size() >= 2) {
                route_ = r;
                break;
            }
        }
    }
    return route_.get();
}

std::size_t Autopilot::Locate(const std::vector<Vector3>& route, float x, float z, bool anywhere) const {
    // Near where it was, unless the jeep jumped (a reset): then the nearest point anywhere.
    const std::size_t lo = anywhere ? 0 : (progress_ > 3 ? progress_ - 3 : 0);
    const std::size_t hi = anywhere ? route.size() : std::min(route.size(), progress_ + 12);
    std::size_t best = lo;
    float bestDistance = 1e30f;
    for (std::size_t i = lo; i < hi; ++i) {
        const Vector3 p = route[i];
        const float d = (p.x - x) * (p.x - x) + (p.z - z) * (p.z - z);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void Autopilot::Drive(JeepController& jeep, VehicleController& vehicle) {
    AutopilotRoute* route = Route();
    if (!route) {
        SetAxes(0, 0);
        return;
    }
    const Transform& t = jeep.transform();
    const Vector3 p = t.position();
    const bool jumped = std::hypot(p.x - lastX_, p.z - lastZ_) > 15;
    lastX_ = p.x;
    lastZ_ = p.z;
    const std::vector<Vector3>& points = route->WorldPoints();
    const std::vector<AutopilotRoute::Leg>& legs = route->WorldLegs();
    progress_ = Locate(points, p.x, p.z, jumped);

    const float kmh = vehicle.speed();
    const float mps = std::max(0.0f, kmh) / 3.6f;
    const float lookAhead = kLookAheadBase + kLookAheadPerMps * mps;

    // The aim point: lookAhead metres along the route from the point nearest the jeep.
    Vector3 aim = points.at(progress_);
    float walked = 0;
    std::size_t i = progress_;
    while (i + 1 < points.size() && walked < lookAhead) {
        walked += legs[i].length;
        aim = points[++i];
    }
    const float dx = aim.x - p.x, dz = aim.z - p.z;
    const float alpha = BearingTo(t, dx, dz);
    const float distance = std::max(1.0f, std::hypot(dx, dz));
    // Pure pursuit: the wheel angle that puts the jeep on an arc through the aim point.
    const float wheel = Degrees(std::atan(2 * kWheelBase * std::sin(alpha) / distance));
    const float lock = kSteerLock * (1 - kSteerLockAtSpeed * std::min(mps * 3.6f / 120, 1.0f));
    const float steer = std::clamp(wheel / lock, -1.0f, 1.0f);

    // Slower through the bends ahead, and when the jeep points away from the road.
    float bend = 0;
    float prevHeading = 0;
    bool first = true;
    walked = 0;
    for (std::size_t k = progress_ + 1; k < points.size() && walked < 30; ++k) {
        const float heading = legs[k - 1].heading;
        if (!first) {
            float turn = std::fabs(heading - prevHeading);
            if (turn > kPi) turn = 2 * kPi - turn;
            bend += turn;
        }
        first = false;
        prevHeading = heading;
        walked += legs[k - 1].length;
    }
    const float sharpness = std::clamp(std::max(Degrees(bend) / 70, std::fabs(Degrees(alpha)) / 45), 0.0f, 1.0f);
    const float target = route->cruiseSpeed + (route->turnSpeed - route->cruiseSpeed) * sharpness;
    float throttle;
    if (kmh < target)
        throttle = std::clamp(0.45f + 0.08f * (target - kmh), 0.0f, 1.0f);
    else
        throttle = std::clamp(-0.06f * (kmh - target), -1.0f, 0.0f);
    SetAxes(throttle, steer);
}

void Autopilot::WatchForStuck(UIManager& ui, VehicleController& vehicle, GameObject& jeep) {
    const double now = Time::time();
    const bool slow = std::fabs(vehicle.speed()) < kStuckKmh;
    const bool tipped = jeep.transform().up().y < 0.3f || jeep.transform().position().y < -20;
    slowSince_ = slow ? (slowSince_ < 0 ? now : slowSince_) : -1;
    tippedSince_ = tipped ? (tippedSince_ < 0 ? now : tippedSince_) : -1;
    const bool stuck = (slowSince_ >= 0 && now - slowSince_ > kStuckSeconds) ||
                       (tippedSince_ >= 0 && now - tippedSince_ > kTippedSeconds);
    if (!stuck || now - lastReset_ < kResetPause) return;
    if (Press(ui.redoButton.get())) {
        Debug::Log("Autopilot: the jeep is stuck, pressing redo");
        lastReset_ = now;
        slowSince_ = tippedSince_ = -1;
    }
}

} // namespace wt
