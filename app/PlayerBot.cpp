#include "PlayerBot.h"

#include <cmath>
#include <string>

#include "AutopilotControls.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/UIManager.h"

namespace wt {
namespace {

Button* ButtonOf(const Ref<GameObject>& o) {
    return AutopilotControls::Shown(o) ? o->GetComponent<Button>() : nullptr;
}


} // namespace

void PlayerBot::NewRun(double now) {
    hands_.ReleaseAll();
    history_.Clear();
    driving_.Restart(now);
    startEngine_ = resume_ = shift4x_ = redo_ = KeyPress{};
}

void PlayerBot::Press(const char* key, KeyPress& press, const ScreenGlance& seen, double now) {
    if (press.at >= 0 || now < press.next) return; // one press at a time, each with its time to show
    hands_.Tap(key, now);
    press.at = now;
    press.next = now + kAnswerSeconds;
    press.distance = seen.distance;
}

void PlayerBot::FollowUp(KeyPress& press, bool answered, Button* button, const ScreenGlance& seen, double now) {
    if (press.at < 0 || seen.time < press.at + kAnswerSeconds) return;
    if (!answered && button) {
        Debug::Log("PlayerBot: a key did nothing that shows; clicking " + button->gameObject().name());
        AutopilotControls::Press(button);
        press.next = now + kAnswerSeconds; // the click's turn to show
    }
    press.at = -100;
}

void PlayerBot::Step(UIManager& ui, double now) {
    hands_.Step(now);
    history_.Add(ScreenGlance::Take(ui, now));
    const ScreenGlance* seen = history_.At(now - PlayerDriving::kReaction);
    if (!seen) return;
    if (seen->paused) {
        hands_.ReleaseAll();
        Press("Escape", resume_, *seen, now);
    }
    FollowUp(resume_, !seen->paused, ui.pausePanel ? AutopilotControls::ButtonCalling(*ui.pausePanel, "GameResume") : nullptr,
             *seen, now);
    if (seen->paused) return;
    if (seen->startEngine) Press("Return", startEngine_, *seen, now);
    FollowUp(startEngine_, !seen->startEngine, ButtonOf(ui.startEngineButton), *seen, now);
    Drive(ui, *seen, now);
}

void PlayerBot::Drive(UIManager& ui, const ScreenGlance& seen, double now) {
    const PlayerDriving::Keys keys = driving_.Step(history_, now);
    hands_.Hold("Left", keys.steer < 0);
    hands_.Hold("Right", keys.steer > 0);
    hands_.Hold("Up", keys.pedal > 0);
    hands_.Hold("Down", keys.pedal < 0);
    if (keys.shift4x) Press("Tab", shift4x_, seen, now);
    FollowUp(shift4x_, seen.fourWheel, ButtonOf(ui._2xUpgrade), seen, now);
    if (keys.redo) {
        Debug::Log("PlayerBot: no nearer to the arrow's target for long; pressing R");
        Press("R", redo_, seen, now);
    }
    // A reset puts the jeep back at a checkpoint: the screen fades, the distance jumps.
    const bool reset = seen.fading || std::fabs(seen.distance - redo_.distance) > 5;
    FollowUp(redo_, reset, ui.redoButton && ui.redoButton->gameObject().activeInHierarchy() ? ui.redoButton.get() : nullptr,
             seen, now);
}

} // namespace wt
