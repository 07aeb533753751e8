/*
 * Translates SDL controller events into key presses and two drive axes. Open must succeed before
 * controllers report; Handle then opens and closes pads as they come and go, and passes buttons to
 * Press and axes to Axis. Held buttons and axis values are kept once for all pads together. axes()
 * computes its answer from the latest values when asked.
 */
#include "GamepadDrive.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "KeyboardDrive.h"
#include "engine/Debug.h"
#include "engine/Input.h"

namespace wt {
namespace {
constexpr float kStickDeadZone = 0.15f; // a resting stick is seldom exactly centred

// The raw range reaches -32768, which would land just below -1 without the clamp.
float Fraction(Sint16 value) { return std::clamp(value / 32767.0f, -1.0f, 1.0f); }
} // namespace

// The pads are closed before the subsystem that owns them shuts down.
GamepadDrive::~GamepadDrive() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    if (opened_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamepadDrive::Open() {
    // SDL counts subsystem starts, so one start here matches the one quit in the destructor. After
    // a failure opened_ stays false and a later call tries again.
    if (opened_) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Debug::LogWarning(std::string("render: no game controller support (") + SDL_GetError() + ")");
        return;
    }
    opened_ = true;
}

const char* GamepadDrive::KeyOf(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "Return";
    case SDL_CONTROLLER_BUTTON_B: return "Left Shift";
    case SDL_CONTROLLER_BUTTON_X: return "Tab";
    case SDL_CONTROLLER_BUTTON_START: return "Escape";
    case SDL_CONTROLLER_BUTTON_BACK: return "F1";
    default: return nullptr;
    }
}

void GamepadDrive::Press(int button, bool down, Input& input, KeyboardDrive& keys) {
    const char* key = KeyOf(button);
    // A button seen for the first time reads as not held, so a release without a press is ignored,
    // as is a repeated press. Unmapped buttons never enter held_.
    if (!key || held_[button] == down) return;
    held_[button] = down;
    if (down) {
        input.PressKey(key);
        keys.Press(key);
    } else {
        input.ReleaseKey(key);
        keys.Release(key);
    }
}

void GamepadDrive::LetGo(Input& input, KeyboardDrive& keys) {
    // Press writes to held_ during this loop, but only to an entry that exists, so the iteration
    // stays valid.
    for (auto& [button, down] : held_)
        if (down) Press(button, false, input, keys);
    stick_ = gas_ = brake_ = 0;
}

bool GamepadDrive::Handle(const SDL_Event& e, Input& input, KeyboardDrive& keys) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // In the added event, which is a device index; in the removed event it is the instance id.
        // The map is therefore keyed by the id asked from the opened pad.
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
            pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            Debug::Log(std::string("render: game controller '") + SDL_GameControllerName(pad) + "' connected");
        }
        return true;
    case SDL_CONTROLLERDEVICEREMOVED: {
        auto it = pads_.find(e.cdevice.which);
        if (it != pads_.end()) {
            SDL_GameControllerClose(it->second);
            pads_.erase(it);
            // Buttons of an unplugged pad send no release, so their keys would stay down. As the
            // state is shared, this also lets go what another pad holds.
            LetGo(input, keys);
        }
        return true;
    }
    case SDL_CONTROLLERAXISMOTION: Axis(e.caxis.axis, e.caxis.value); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: Press(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, input, keys); return true;
    default: return false;
    }
}

// Axes without a case, such as the right stick, are ignored.
void GamepadDrive::Axis(int axis, int value) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: stick_ = Fraction(static_cast<Sint16>(value)); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: gas_ = Fraction(static_cast<Sint16>(value)); break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: brake_ = Fraction(static_cast<Sint16>(value)); break;
    default: break;
    }
}

float GamepadDrive::stick() const {
    const float size = std::fabs(stick_);
    if (size <= kStickDeadZone) return 0;
    // Rescales what lies beyond the dead zone to start from 0, so steering does not jump at its
    // edge: 0.575 gives 0.425 / 0.85 = 0.5, and full deflection still gives 1. copysign puts the
    // direction back.
    return std::copysign((size - kStickDeadZone) / (1 - kStickDeadZone), stick_);
}

GamepadDrive::Axes GamepadDrive::axes() const {
    Axes a;
    a.horizontal = stick();
    // The triggers work against each other: full gas with a quarter brake gives 0.75.
    a.vertical = std::clamp(gas_ - brake_, -1.0f, 1.0f);
    return a;
}

} // namespace wt
