/*
 * Turns what the screen showed kReaction seconds ago into key presses. Each Step stores a fresh
 * glance, then acts on the delayed one: steering and pedal keys are held or released, the others
 * tapped through Press, each with its own timer.
 */
#include "PlayerBot.h"

#include <string>

#include "engine/Debug.h"

namespace wt {

void PlayerBot::NewRun(double now) {
    hands_.ReleaseAll();
    history_.Clear();
    driving_.Restart(now);
    startEngine_ = resume_ = shift4x_ = redo_ = -1;
}

void PlayerBot::Press(const char* key, double& next, double now) {
    // A press at 10.0 blocks the same key until 11.0.
    if (now < next) return; // the last press has yet to show
    Debug::Log(std::string("PlayerBot: pressing ") + key);
    hands_.Tap(key, now);
    next = now + kAnswerSeconds;
}

void PlayerBot::Step(UIManager& ui, double now) {
    hands_.Step(now);
    history_.Add(ScreenGlance::Take(ui, now));
    const ScreenGlance* seen = history_.At(now - PlayerDriving::kReaction);
    if (!seen) return;
    if (seen->paused) {
        // The return below skips the Hold calls, so driving keys still down must be let go here.
        hands_.ReleaseAll();
        Press("Escape", resume_, now);
        return;
    }
    if (seen->startEngine) Press("Return", startEngine_, now);
    const PlayerDriving::Keys keys = driving_.Step(history_, now);
    hands_.Hold("Left", keys.steer < 0);
    hands_.Hold("Right", keys.steer > 0);
    hands_.Hold("Up", keys.pedal > 0);
    hands_.Hold("Down", keys.pedal < 0);
    if (keys.shift4x) Press("Tab", shift4x_, now);
    if (keys.redo) {
        Debug::Log("PlayerBot: no nearer to the arrow's target for long");
        Press("R", redo_, now);
    }
}

} // namespace wt
