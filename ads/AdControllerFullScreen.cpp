#include "config/AdConstants.h"
#include "AdController.h"
#include "AdPlacementListener.h"
#include "AdsIds.h"
#include "engine/Debug.h"
#include "services/AdMediationService.h"

namespace wt {

namespace {
constexpr float kRewardedWatchdogSeconds = 60;
}

bool AdController::IsInterstitialReadyToLoad() const {
    return !AdsIds::InterstitialAdUnitId().empty() && AdConstants::shouldDisplayAds() &&
           AdConstants::showInterstitialAd && !isInterstitialAdisbeingLoaded && isSdkInitialized;
}

bool AdController::IsInterstitialAdAvailable() const {
    const std::string unit = AdsIds::InterstitialAdUnitId();
    return !unit.empty() && Sdk().IsAdReady(AdFormat::Interstitial, unit) && AdConstants::shouldDisplayAds() &&
           AdConstants::showInterstitialAd && isSdkInitialized && Elapsed(currentTime_Interstitial, AdConstants::adDelay);
}

bool AdController::IsRewardedAdReadyToLoad() const {
    return !AdsIds::RewardedAdUnitId().empty() && AdConstants::showRewardedAd && !isRewardedAdisbeingLoaded &&
           isSdkInitialized;
}

bool AdController::IsRewardedAdAvailable() const {
    const std::string unit = AdsIds::RewardedAdUnitId();
    return !unit.empty() && Sdk().IsAdReady(AdFormat::Rewarded, unit) && AdConstants::showRewardedAd &&
           Elapsed(currentTime_Rewarded, AdConstants::AdDelayReward) && isSdkInitialized;
}

void AdController::ResetInterstitialTime() { currentTime_Interstitial = ServiceClock::Now(); }

void AdController::resetRewardedAdisbeingLoaded() { isRewardedAdisbeingLoaded = false; }

void AdController::InitializeInterstitialAds() {
    if (!IsInterstitialReadyToLoad()) return;
    Debug::Log("-------- Initializing interstitial Ad --------");
    interstitialView_.setUp = true;
    ResetInterstitialTime();
    AttachHandlers(SlotOf(AdFormat::Interstitial));
    LoadInterstitial();
}

void AdController::LoadInterstitial() {
    if (!IsInterstitialReadyToLoad()) return;
    isInterstitialAdisbeingLoaded = true;
    Sdk().LoadAd(AdFormat::Interstitial, AdsIds::InterstitialAdUnitId());
}

void AdController::ShowInterstitial(const std::string& adPlacement) {
    if (!IsInterstitialAdAvailable()) {
        Debug::Log("-------- Interstitial Ad is not ready yet --------");
        return LoadInterstitial();
    }
    Analytics(AdType::INTERSTITIAL);
    UpdateBannerVisibility(false);
    UpdateGameSound(false);
    AdConstants::resumeFromAds = true;
    interstitialView_.showing = true;
    Sdk().ShowAd(AdFormat::Interstitial, AdsIds::InterstitialAdUnitId(), adPlacement);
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
    isRewardedAdisbeingLoaded = true;
    // Frees the flag if the SDK never answers.
    Invoke("resetRewardedAdisbeingLoaded", kRewardedWatchdogSeconds, [this] { resetRewardedAdisbeingLoaded(); });
    Sdk().LoadAd(AdFormat::Rewarded, AdsIds::RewardedAdUnitId());
}

void AdController::ShowRewardedAd(const std::string& adPlacement) {
    AdConstants::sawRewarded = false;
    if (!IsRewardedAdAvailable()) {
        Debug::Log("-------- Rewarded Ad is not ready yet --------");
        NoAdAvailable();
        return LoadRewardedAd();
    }
    Analytics(AdType::REWARDED);
    UpdateBannerVisibility(false);
    UpdateGameSound(false);
    AdConstants::resumeFromAds = true;
    rewardedView_.showing = true;
    Sdk().ShowAd(AdFormat::Rewarded, AdsIds::RewardedAdUnitId(), adPlacement);
}

void AdController::RewardedDisplayFailed() {
    NoAdAvailable();
    LoadRewardedAd();
    if (AdPlacementListener* p = PlacementService()) p->SetDelegateToNull_AtNoReward();
}

void AdController::OnRewardedAdDisplayedEvent(const std::string&, const AdInfo&) {
    Debug::Log("-------- Rewarded ad displayed --------");
    AdConstants::IsAdWasShowing = true;
}

void AdController::RewardedHidden() {
    DecideForReward();
    LoadRewardedAd();
}

void AdController::OnRewardedAdReceivedRewardEvent(const std::string&, const AdReward&, const AdInfo&) {
    Debug::Log("-------- Rewarded ad received reward --------");
    AdConstants::sawRewarded = true;
}

} // namespace wt
