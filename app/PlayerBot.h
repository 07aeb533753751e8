#pragma once

#include "GlanceHistory.h"
#include "PlayerDriving.h"
#include "PlayerHands.h"

namespace wt {

class UIManager;

// Plays a level as a person at the keyboard does, seeing only the screen: Return when
// the start-engine button shows, Escape when the pause panel is up, the arrow keys to
// drive toward the guide arrow, Tab for 4x and R for REDO.
class PlayerBot {
public:
    static constexpr double kAnswerSeconds = 1; // how long a key's effect takes to show

    PlayerBot(Input& input, KeyboardDrive& keyboard) : hands_(input, keyboard) {}

    // A new run of a level.
    void NewRun(double now);
    // One frame in the level while it is the player's to play.
    void Step(UIManager& ui, double now);
    // Hands off the keyboard.
    void LetGo() { hands_.ReleaseAll(); }

private:
    // Taps the key unless its last press is still to show (next: when it may go again).
    void Press(const char* key, double& next, double now);

    GlanceHistory history_;
    PlayerDriving driving_;
    PlayerHands hands_;
    double startEngine_ = -1, resume_ = -1, shift4x_ = -1, redo_ = -1;
};

} // namespace wt
