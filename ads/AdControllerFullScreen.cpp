/*
 * Loads and shows the interstitial and rewarded adverts. Both follow one cycle: setup attaches the
 * handlers and starts a load, a show goes through ShowFullScreen, and a close or a failed display
 * starts the next load. The in-flight flags keep loads from overlapping, and the pacing clocks
 * hold back the next show. For rewarded adverts, AdConstants::sawRewarded carries the SDK's reward
 * event to the decision made on close.
 */
#include "config/AdConstants.h"
#include "AdController.h"
#include "AdControllerSlot.h"
#include "AdPlacementListener.h"
#include "AdsIds.h"
#include "engine/Debug.h"
#include "services/AdMediationService.h"

namespace wt {

namespace {
// The longest time the rewarded in-flight flag may stay up without an answer before another load
// is allowed.
constexpr float kRewardedWatchdogSeconds = 60;
}

bool AdController::IsInterstitialReadyToLoad() const { return ReadyToLoad(SlotOf(AdFormat::Interstitial)); }
bool AdController::IsInterstitialAdAvailable() const { return Available(SlotOf(AdFormat::Interstitial)); }
bool AdController::IsRewardedAdReadyToLoad() const { return ReadyToLoad(SlotOf(AdFormat::Rewarded)); }
bool AdController::IsRewardedAdAvailable() const { return Available(SlotOf(AdFormat::Rewarded)); }

// Restarts the wait that IsInterstitialAdAvailable measures against adDelay.
void AdController::ResetInterstitialTime() { currentTime_Interstitial = ServiceClock::Now(); }

void AdController::resetRewardedAdisbeingLoaded() { isRewardedAdisbeingLoaded = false; }

void AdController::InitializeInterstitialAds() {
    if (!IsInterstitialReadyToLoad()) return;
    Debug::Log("-------- Initializing interstitial Ad --------");
    interstitialView_.setUp = true;
    // Counting starts at setup, so the first interstitial also waits: with adDelay at 30, none is
    // available for the first 30 seconds.
    ResetInterstitialTime();
    AttachHandlers(SlotOf(AdFormat::Interstitial));
    LoadInterstitial();
}

void AdController::LoadInterstitial() {
    // Requests, retries, closes and failed displays all end up here, so the guard is what drops a
    // second load while one is in flight.
    if (!IsInterstitialReadyToLoad()) return;
    isInterstitialAdisbeingLoaded = true;
    Sdk().LoadAd(AdFormat::Interstitial, AdsIds::InterstitialAdUnitId());
}

void AdController::ShowInterstitial(const std::string& adPlacement) {
    if (!IsInterstitialAdAvailable()) {
        Debug::Log("-------- Interstitial Ad is not ready yet --------");
        return LoadInterstitial();
    }
    ShowFullScreen(SlotOf(AdFormat::Interstitial), AdType::INTERSTITIAL, adPlacement);
}

void AdController::InitializeRewardedAds() {
    if (!IsRewardedAdReadyToLoad()) return;
    Debug::Log("-------- Initializing Rewarded Ad --------");
    rewardedView_.setUp = true;
    currentTime_Rewarded = ServiceClock::Now();
    AttachHandlers(SlotOf(AdFormat::Rewarded));
    AdFormatEvents& e = Sdk().Events(AdFormat::Rewarded);
    e.OnAdDisplayedEvent.Add(this, &AdController::OnRewardedAdDisplayedEvent);
    e.OnAdReceivedRewardEvent.Add(this, &AdController::OnRewardedAdReceivedRewardEvent);
    LoadRewardedAd();
}

void AdController::LoadRewardedAd() {
    if (!IsRewardedAdReadyToLoad()) return;
    // The flag goes up and the delayed reset is armed before LoadAd, so an answer given during the
    // call can undo both. The slot's watchdog field holds the same name, which is how OnAdLoaded
    // and OnAdLoadFailed cancel the reset.
    isRewardedAdisbeingLoaded = true;
    // Frees the flag if the SDK never answers.
    Invoke("resetRewardedAdisbeingLoaded", kRewardedWatchdogSeconds, [this] { resetRewardedAdisbeingLoaded(); });
    Sdk().LoadAd(AdFormat::Rewarded, AdsIds::RewardedAdUnitId());
}

void AdController::ShowRewardedAd(const std::string& adPlacement) {
    // A reward left over from an earlier showing must not count for this one.
    AdConstants::sawRewarded = false;
    if (!IsRewardedAdAvailable()) {
        Debug::Log("-------- Rewarded Ad is not ready yet --------");
        NoAdAvailable();
        return LoadRewardedAd();
    }
    ShowFullScreen(SlotOf(AdFormat::Rewarded), AdType::REWARDED, adPlacement);
}

void AdController::RewardedDisplayFailed() {
    NoAdAvailable();
    LoadRewardedAd();
    // DecideForReward does not run on this path, so the pending effect is dropped here.
    if (AdPlacementListener* p = PlacementService()) p->SetDelegateToNull_AtNoReward();
}

void AdController::OnRewardedAdDisplayedEvent(const std::string&, const AdInfo&) {
    Debug::Log("-------- Rewarded ad displayed --------");
    // Raised while the advert is up, so the resume after it does not open an app-open advert as
    // well.
    AdConstants::IsAdWasShowing = true;
}

// The reward event has to arrive before the close, because the decision is taken here and not
// revisited. The next load starts after the listeners have been told.
void AdController::RewardedHidden() {
    DecideForReward();
    LoadRewardedAd();
}

void AdController::OnRewardedAdReceivedRewardEvent(const std::string&, const AdReward&, const AdInfo&) {
    Debug::Log("-------- Rewarded ad received reward --------");
    AdConstants::sawRewarded = true;
}

} // namespace wt
