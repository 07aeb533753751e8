#include "InGameTimerAd.h"

#include "AdsManager.h"
#include "CalmStretch.h"
#include "InternetAvailabilityTestScript.h"
#include "config/RemoteConfig.h"
#include "engine/GameObject.h"

namespace wt {
namespace {

bool CheckerHolds() {
    InternetAvailabilityTestScript* checker = InternetAvailabilityTestScript::instance.get();
    return checker && checker->isPause;
}

} // namespace

void InGameTimerAd::Start() { StartTimerAd(); }

void InGameTimerAd::StartTimerAd() { StartCoroutine(CheckLoop()); }

Sequence InGameTimerAd::CheckLoop() {
    for (;;) {
        // Both switches are read afresh each round: a fetch may land between rounds.
        RemoteConfig* remote = RemoteConfig::Instance();
        co_await WaitForSeconds(remote ? remote->Inter_timer : 0.0);
        remote = RemoteConfig::Instance();
        // One countdown at a time: an interval shorter than the countdown must not garble its digits.
        if (remote && remote->timerAD && !countdown_.running()) countdown_ = StartCoroutine(Countdown());
    }
}

Sequence InGameTimerAd::Countdown() {
    if (CheckerHolds()) co_await WaitWhile(CheckerHolds);
    // A countdown on a climb or in a bend would take the player's eyes off the track.
    if (!CalmStretch::Now()) co_await WaitUntil(CalmStretch::Now);
    AdsManager* ads = AdsManager::Instance();
    if (ads && ads->IsInterstitialAdAvailable()) {
        ShowOverlay(true);
        for (const char* digit : {"3", "2", "1"}) {
            ShowDigit(digit);
            co_await WaitForSeconds(kDigitSeconds);
        }
        ShowDigit("");
        if (AdsManager* live = AdsManager::Instance()) live->ShowInterStitial("timerAd");
    }
    co_await WaitForSeconds(kAfterSeconds);
    ShowDigit("");
    ShowOverlay(false);
}

void InGameTimerAd::ShowDigit(const std::string& digit) {
    if (Text* label = numbering.get()) label->text = digit;
}

void InGameTimerAd::ShowOverlay(bool on) {
    if (GameObject* overlay = adCounter.get()) overlay->SetActive(on);
}

void InGameTimerAd::Describe(TypeBuilder<InGameTimerAd>& t) {
    t.Field("adCounter", &InGameTimerAd::adCounter);
    t.Field("numbering", &InGameTimerAd::numbering);
    t.Method("StartTimerAd", &InGameTimerAd::StartTimerAd);
}

} // namespace wt
