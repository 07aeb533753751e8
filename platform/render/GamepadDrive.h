#pragma once

#include <map>

union SDL_Event;
struct _SDL_GameController;

namespace wt {

class Input;
class KeyboardDrive;

// A game controller's share of the drive axes, in every control mode: the left stick
// steers (in tilt mode it stands in for the phone's tilt), the right trigger is the
// gas and the left the brake. Its buttons press the keys the game already knows:
// A "Return" (start the engine, confirm), B "Left Shift" (brake), X "Tab" (2x/4x),
// Start "Escape" (pause), Back "F1" (help).
class GamepadDrive {
public:
    struct Axes {
        float horizontal = 0, vertical = 0;
    };

    GamepadDrive() = default;
    GamepadDrive(const GamepadDrive&) = delete;
    GamepadDrive& operator=(const GamepadDrive&) = delete;
    ~GamepadDrive();

    // Starts SDL's controller support; controllers plugged in now or later then open.
    void Open();
    // Takes a controller event (false for any other): axes kept, buttons as keys.
    bool Handle(const SDL_Event& e, Input& input, KeyboardDrive& keys);
    // The held buttons' keys let go, as when the window loses focus.
    void LetGo(Input& input, KeyboardDrive& keys);

    // Stick and triggers as fractions, the stick's small dead zone taken out.
    void SetStick(float x) { stick_ = x; }
    void SetTriggers(float gas, float brake) { gas_ = gas, brake_ = brake; }
    Axes axes() const;
    float stick() const;

    // The key a controller button stands for, or null for a button the game leaves alone.
    static const char* KeyOf(int button);
    // A button's key pressed or let go; an SDL axis moved to its raw value.
    void Press(int button, bool down, Input& input, KeyboardDrive& keys);
    void Axis(int axis, int value);

private:
    bool opened_ = false;
    std::map<int, _SDL_GameController*> pads_; // by joystick instance
    std::map<int, bool> held_;                 // buttons down, by SDL button
    float stick_ = 0, gas_ = 0, brake_ = 0;
};

} // namespace wt
