#pragma once

#include <string>

namespace wt {

class Button;
class GameObject;
class MenuManager;

// The autopilot's way through the front end, as a player takes it: from the menu's
// play button to mode selection, the mode-select cutscene (watched to its end) and
// level selection, where it presses the button of the level to play next. It waits
// on splash and loading screens, and pauses a moment on each screen before pressing.
class MenuAutopilot {
public:
    static constexpr double kLook = 0.5; // game seconds on a screen before pressing

    // One frame in the front end; `level` is the level to play next, or -1 when all are
    // played. Returns true once the menu is reached with nothing left to play.
    bool Step(int level);
    const std::string& failure() const { return failure_; }

    static Button* ButtonCalling(GameObject& root, std::string_view method);

private:
    bool Settled(const void* screen);
    void OnMenu(MenuManager& menu, int level);
    bool Press(Button* button, const std::string& what);

    const void* screen_ = nullptr;
    double since_ = 0;
    std::string failure_;
};

} // namespace wt
