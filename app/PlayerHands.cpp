/*
 * Turns held and tapped keys into press and release pairs for both the engine input and the
 * keyboard drive. The held_ map lists the keys now down, which keeps the pairs balanced. Tap and
 * Step compare times, so both need the same clock.
 */
#include "PlayerHands.h"

#include "engine/Input.h"
#include "render/KeyboardDrive.h"

namespace wt {

void PlayerHands::Press(const std::string& key) {
    input_.PressKey(key);
    keyboard_.Press(key);
}

void PlayerHands::Release(const std::string& key) {
    input_.ReleaseKey(key);
    keyboard_.Release(key);
}

void PlayerHands::Hold(const std::string& key, bool down) {
    auto it = held_.find(key);
    if (down && it == held_.end()) {
        Press(key);
        held_[key] = -1;
    } else if (down) {
        it->second = -1; // a tap under way becomes a hold
    } else if (it != held_.end()) {
        Release(key);
        held_.erase(it);
    }
}

void PlayerHands::Tap(const std::string& key, double now) {
    if (held_.count(key)) return; // already down: a key cannot go down twice
    Press(key);
    held_[key] = now + kTapSeconds;
}

void PlayerHands::Step(double now) {
    for (auto it = held_.begin(); it != held_.end();) {
        // Holds carry -1 and are passed over; a tap at 5.0 stores 5.1 and goes up on the first
        // Step from then on.
        if (it->second >= 0 && now >= it->second) {
            Release(it->first);
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
}

void PlayerHands::ReleaseAll() {
    for (const auto& [key, until] : held_) Release(key);
    held_.clear();
}

} // namespace wt
