#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"

namespace wt {

class GameObject;

// The timer advert of a screen: every Inter_timer seconds of game time, while the timerAD
// switch is on and an interstitial is ready, counts "3", "2", "1" on its overlay and then
// asks for the "timerAd" interstitial. The countdown waits for a level, straight stretch.
class InGameTimerAd : public Component {
public:
    static constexpr double kDigitSeconds = 0.5;
    static constexpr double kAfterSeconds = 0.1;

    // Authored.
    Ref<GameObject> adCounter; // the countdown overlay
    Ref<Text> numbering;       // the digit inside it

    void Start() override;

    // One more check loop besides the one that starts with the screen.
    void StartTimerAd();

    static void Describe(TypeBuilder<InGameTimerAd>& t);

private:
    Sequence CheckLoop();
    Sequence Countdown();
    void ShowDigit(const std::string& digit);
    void ShowOverlay(bool on);

    SequenceHandle countdown_;
};

} // namespace wt
