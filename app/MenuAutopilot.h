#pragma once

#include <string>

#include "AutopilotLook.h"
#include "LiveScan.h"

namespace wt {

class Button;
class MenuManager;

// The autopilot's way through the front end, as a player takes it: from the menu's
// play button to mode selection, the mode-select cutscene (watched to its end) and
// level selection, where it presses the button of the level to play next. Any other
// menu screen it leaves by its way back to the main menu, the ad test screen by its
// back button. It waits on splash and loading screens, and pauses a moment on each
// screen before pressing.
class MenuAutopilot {
public:
    // One frame in the front end; `level` is the level to play next, or -1 when all are
    // played. Returns true once the menu is reached with nothing left to play.
    bool Step(int level);
    const std::string& failure() const { return failure_; }

private:
    void OutsideMenu();
    void OnMenu(MenuManager& menu, int shown, int level);
    bool Press(Button* button, const std::string& what);

    AutopilotLook look_;
    LiveScan<Button> backButton_; // the ad test screen's
    std::string failure_;
};

} // namespace wt
