#pragma once

#include <string>
#include <string_view>

namespace wt {

class GamepadDrive;
class KeyboardDrive;
class PointerInput;

// One window input event as a line of text, the form in which a run records it and a replay
// or the driver feeds it back:
//   "key down NAME", "key up NAME"          a key by the game's name ("Left Shift", "P")
//   "press ID X Y", "move ID X Y", "release ID X Y"   a pointer (-1 the mouse, else a finger)
//   "mouse X Y W"                            the mouse moved (W: the screen's width then)
//   "focus lost", "focus gained", "size W H", "quit"
//   "axis A V", "button B down", "button B up", "pad removed"   a game controller
// Points are screen pixels with y up.
class InputEvent {
public:
    struct Targets {
        PointerInput& pointer;
        KeyboardDrive& keys;
        GamepadDrive& pad;
    };

    // False (nothing done) for a line that is no event.
    static bool Apply(std::string_view event, Targets targets);
    static bool Valid(std::string_view event);

    static std::string Key(bool down, std::string_view name);
    static std::string Pointer(std::string_view verb, long long pointer, float x, float y);
    static std::string Mouse(float x, float y, float screenWidth);

    // Keys and presses held when the window loses focus never see their release.
    static void LetGo(Targets targets);
};

} // namespace wt
