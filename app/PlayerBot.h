#pragma once

#include "GlanceHistory.h"
#include "PlayerDriving.h"
#include "PlayerHands.h"

namespace wt {

class Button;
class UIManager;

// Plays a level as a person at the keyboard does, seeing only the screen: Return when
// the start-engine button shows, Escape when the pause panel is up, the arrow keys to
// drive toward the guide arrow, Tab for 4x and R for REDO. A key whose effect does not
// show in a moment is followed by a click on the button the person sees for it.
class PlayerBot {
public:
    static constexpr double kAnswerSeconds = 1; // how long a key has to show its effect

    PlayerBot(Input& input, KeyboardDrive& keyboard) : hands_(input, keyboard) {}

    // A new run of a level.
    void NewRun(double now);
    // One frame in the level while it is the player's to play.
    void Step(UIManager& ui, double now);
    // Hands off the keyboard.
    void LetGo() { hands_.ReleaseAll(); }

private:
    struct KeyPress {
        double at = -100;      // when the key went down, -100 when none waits for its effect
        double next = -100;    // no new press before
        float distance = -1;   // the distance shown then
    };
    void Press(const char* key, KeyPress& press, const ScreenGlance& seen, double now);
    // Once the press had its time: the button when its effect did not show.
    void FollowUp(KeyPress& press, bool answered, Button* button, const ScreenGlance& seen, double now);
    void Drive(UIManager& ui, const ScreenGlance& seen, double now);

    GlanceHistory history_;
    PlayerDriving driving_;
    PlayerHands hands_;
    KeyPress startEngine_, resume_, shift4x_, redo_;
};

} // namespace wt
