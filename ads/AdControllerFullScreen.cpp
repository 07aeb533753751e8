#include "config/AdConstants.h"
#include "AdController.h"
#include "AdPlacementListener.h"
#include "AdsIds.h"
#include "engine/Debug.h"
#include "services/AdMediationService.h"
#include "services/Services.h"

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
    AdFormatEvents& e = Sdk().Events(AdFormat::Interstitial);
    e.OnAdLoadedEvent.Add(this, &AdController::OnInterstitialLoadedEvent);
    e.OnAdLoadFailedEvent.Add(this, &AdController::OnInterstitialLoadFailedEvent);
    e.OnAdDisplayFailedEvent.Add(this, &AdController::OnInterstitialDisplayFailedEvent);
    e.OnAdHiddenEvent.Add(this, &AdController::OnInterstitialHiddenEvent);
    e.OnAdRevenuePaidEvent.Add(this, &AdController::OnInterstitialRevenuePaidEvent);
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

void AdController::OnInterstitialLoadedEvent(const std::string&, const AdInfo&) {
    Debug::Log("-------- Interstitial loaded --------");
    isInterstitialAdisbeingLoaded = false;
    interstitialRetryAttempt = 0;
}

void AdController::OnInterstitialLoadFailedEvent(const std::string&, const AdErrorInfo& errorInfo) {
    ++interstitialRetryAttempt;
    const float delay = RetryDelay(interstitialRetryAttempt);
    Debug::Log("-------- Interstitial failed to load with error code: " + AdErrorCodeName(errorInfo.Code) +
               " --------");
    isInterstitialAdisbeingLoaded = false;
    Invoke("LoadInterstitial", delay, [this] { LoadInterstitial(); });
}

void AdController::OnInterstitialDisplayFailedEvent(const std::string&, const AdErrorInfo& errorInfo, const AdInfo&) {
    AdConstants::resumeFromAds = false;
    interstitialView_.showing = false;
    Debug::Log("-------- Interstitial failed to display with error code: " + AdErrorCodeName(errorInfo.Code) +
               " --------");
    UpdateBannerVisibility(true);
    UpdateGameSound(true);
    LoadInterstitial();
}

void AdController::OnInterstitialHiddenEvent(const std::string&, const AdInfo&) {
    AdConstants::resumeFromAds = false;
    interstitialView_.showing = false;
    AdConstants::IsAdWasShowing = true;
    Debug::Log("-------- Interstitial dismissed --------");
    ResetInterstitialTime();
    UpdateBannerVisibility(true);
    UpdateGameSound(true);
    LoadInterstitial();
}

void AdController::OnInterstitialRevenuePaidEvent(const std::string&, const AdInfo& adInfo) {
    Debug::Log("-------- Interstitial revenue paid --------");
    AdConstants::IsAdWasShowing = true;
    PaidAnalytics("Interstitial", adInfo);
}

void AdController::InitializeRewardedAds() {
    if (!IsRewardedAdReadyToLoad()) return;
    Debug::Log("-------- Initializing Rewarded Ad --------");
    rewardedView_.setUp = true;
    currentTime_Rewarded = ServiceClock::Now();
    AdFormatEvents& e = Sdk().Events(AdFormat::Rewarded);
    e.OnAdLoadedEvent.Add(this, &AdController::OnRewardedAdLoadedEvent);
    e.OnAdLoadFailedEvent.Add(this, &AdController::OnRewardedAdLoadFailedEvent);
    e.OnAdDisplayFailedEvent.Add(this, &AdController::OnRewardedAdDisplayFailedEvent);
    e.OnAdDisplayedEvent.Add(this, &AdController::OnRewardedAdDisplayedEvent);
    e.OnAdClickedEvent.Add(this, &AdController::OnRewardedAdClickedEvent);
    e.OnAdHiddenEvent.Add(this, &AdController::OnRewardedAdHiddenEvent);
    e.OnAdReceivedRewardEvent.Add(this, &AdController::OnRewardedAdReceivedRewardEvent);
    e.OnAdRevenuePaidEvent.Add(this, &AdController::OnRewardedAdRevenuePaidEvent);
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

void AdController::OnRewardedAdLoadedEvent(const std::string&, const AdInfo&) {
    Debug::Log("-------- Rewarded ad loaded --------");
    isRewardedAdisbeingLoaded = false;
    CancelInvoke("resetRewardedAdisbeingLoaded");
    rewardedRetryAttempt = 0;
}

void AdController::OnRewardedAdLoadFailedEvent(const std::string&, const AdErrorInfo& errorInfo) {
    ++rewardedRetryAttempt;
    const float delay = RetryDelay(rewardedRetryAttempt);
    Debug::Log("-------- Rewarded ad failed to load with error code: " + AdErrorCodeName(errorInfo.Code) +
               " --------");
    isRewardedAdisbeingLoaded = false;
    CancelInvoke("resetRewardedAdisbeingLoaded");
    Invoke("LoadRewardedAd", delay, [this] { LoadRewardedAd(); });
}

void AdController::OnRewardedAdDisplayFailedEvent(const std::string&, const AdErrorInfo& errorInfo, const AdInfo&) {
    AdConstants::resumeFromAds = false;
    rewardedView_.showing = false;
    Debug::Log("-------- Rewarded ad failed to display with error code: " + AdErrorCodeName(errorInfo.Code) +
               " --------");
    UpdateBannerVisibility(true);
    UpdateGameSound(true);
    NoAdAvailable();
    LoadRewardedAd();
    if (AdPlacementListener* p = PlacementService()) p->SetDelegateToNull_AtNoReward();
}

void AdController::OnRewardedAdDisplayedEvent(const std::string&, const AdInfo&) {
    Debug::Log("-------- Rewarded ad displayed --------");
    AdConstants::IsAdWasShowing = true;
}

void AdController::OnRewardedAdClickedEvent(const std::string&, const AdInfo&) {
    Debug::Log("-------- Rewarded ad clicked --------");
}

void AdController::OnRewardedAdHiddenEvent(const std::string&, const AdInfo&) {
    AdConstants::resumeFromAds = false;
    rewardedView_.showing = false;
    Debug::Log("-------- Rewarded ad dismissed --------");
    currentTime_Rewarded = ServiceClock::Now();
    UpdateBannerVisibility(true);
    UpdateGameSound(true);
    AdConstants::IsAdWasShowing = true;
    DecideForReward();
    LoadRewardedAd();
}

void AdController::OnRewardedAdReceivedRewardEvent(const std::string&, const AdReward&, const AdInfo&) {
    Debug::Log("-------- Rewarded ad received reward --------");
    AdConstants::sawRewarded = true;
}

void AdController::OnRewardedAdRevenuePaidEvent(const std::string&, const AdInfo& adInfo) {
    Debug::Log("-------- Rewarded ad revenue paid --------");
    AdConstants::IsAdWasShowing = true;
    PaidAnalytics("Rewarded", adInfo);
}

void AdController::DetachFullScreenHandlers() {
    auto service = Services::Find<AdMediationService>();
    if (!service) return;
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        AdFormatEvents& e = service->Events(f);
        e.OnAdLoadedEvent.RemoveAll(this);
        e.OnAdLoadFailedEvent.RemoveAll(this);
        e.OnAdDisplayFailedEvent.RemoveAll(this);
        e.OnAdDisplayedEvent.RemoveAll(this);
        e.OnAdClickedEvent.RemoveAll(this);
        e.OnAdHiddenEvent.RemoveAll(this);
        e.OnAdReceivedRewardEvent.RemoveAll(this);
        e.OnAdRevenuePaidEvent.RemoveAll(this);
    }
}

} // namespace wt
