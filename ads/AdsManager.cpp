/*
 * Stands between the game's screens and the ad controller, and drives a separate top banner
 * directly through the mediation service. Screen requests pass a pacing, remote-switch or format
 * check where one applies and then go to the controller, which reports back through the placement
 * listener methods. Those callbacks run or clear the handlers that screens have registered. The
 * top banner has to be initialised before it is shown or hidden; its load events reset or advance
 * a retry counter that sets the delay of the next attempt.
 */
#include "AdsManager.h"

#include <algorithm>

#include "AdActions.h"
#include "AdController.h"
#include "analytics/AnalyticsRoute.h"
#include "config/AdConstants.h"
#include "analytics/QBAnalysisManager.h"
#include "config/RemoteConfig.h"
#include "engine/Debug.h"
#include "services/AdMediationService.h"
#include "services/Services.h"

namespace wt {
namespace {

AdMediationService& Sdk() { return Services::Get<AdMediationService>(); }

// Missing remote settings count as switched off.
bool BannerSwitchOn() {
    RemoteConfig* remote = RemoteConfig::Instance();
    return remote && remote->Banner;
}

} // namespace

void AdsManager::Awake() {
    if (instance_) return; // a later service while the first lives stays unregistered
    instance_ = this;
    // The lookup asks Instance() on every call instead of storing a pointer, so it follows the
    // registration and yields null when no service is live.
    AdService::SetLookup([]() -> AdService* { return Instance(); });
    RegisterWithController();
}

void AdsManager::Start() {
    // The controller may come up after this service in the same scene.
    if (Instance() == this) RegisterWithController();
    Debug::SetEnabled(debugMode == DebugMode::Enable);
    // Reward handlers added before Start are dropped here, so screens must register theirs later.
    gaveRewardMethod.Clear();
}

void AdsManager::OnDestroy() {
    UnRegisterBannerEvents();
    // Withdraws this object from the controller, which would otherwise keep a listener that is
    // being destroyed.
    if (AdController* controller = AdController::Instance()) controller->ClearPlacementListener(this);
}

void AdsManager::RegisterWithController() {
    if (AdController* controller = AdController::Instance()) controller->SetPlacementListener(this, this);
}

// A request inside the pacing delay is dropped, not queued. One that passes starts the next delay
// and is counted at once, whether or not a controller exists or an advert appears.
void AdsManager::ShowInterStitial(const std::string& placeholderName) {
    if (!isInterstitialReady) {
        Debug::Log("==================== Ads Time not Meet  =====================");
        return;
    }
    Debug::Log("==================== Ads Time Counter Start  =====================");
    StartCoroutine(PaceInterstitials());
    ++interstitialsRequested_;
    if (AdController* controller = AdController::CheckedInstance())
        controller->ShowAd(AdController::AdType::INTERSTITIAL, placeholderName);
}

// Closes the gate for Inter_ads_dly seconds. With a value of 30, requests in the 30 seconds after
// an accepted one are refused; without remote settings the wait is 0 seconds.
Sequence AdsManager::PaceInterstitials() {
    isInterstitialReady = false;
    RemoteConfig* remote = RemoteConfig::Instance();
    co_await WaitForSeconds(remote ? remote->Inter_ads_dly : 0.0);
    isInterstitialReady = true;
}

bool AdsManager::IsInterstitialAdAvailable() const {
    AdController* controller = AdController::CheckedInstance();
    return controller && controller->IsInterstitialAdAvailable();
}

bool AdsManager::IsRewardedAdAvailable() const {
    AdController* controller = AdController::CheckedInstance();
    return controller && controller->IsRewardedAdAvailable();
}

// The placement reaches the controller with a prefix: "Shop" becomes "Rewarded_Shop". The outcome
// comes back through GiveReward, or through SetDelegateToNull_AtNoReward when the display fails.
void AdsManager::ShowRewardedVideo(const std::string& placementName) {
    if (AdController* controller = AdController::CheckedInstance())
        controller->ShowAd(AdController::AdType::REWARDED, "Rewarded_" + placementName);
}

void AdsManager::GiveReward() {
    Debug::Log("GiveReward_gaveRewardMethod");
    if (!gaveRewardMethod.empty()) {
        gaveRewardMethod.Invoke();
        Debug::Log("gaveRewardMethod_Invoke");
    }
    // Handlers serve one reward only; left in place, they would run again at the next one.
    gaveRewardMethod.Clear();
}

// Unlike the reward handlers, this list survives its call and stays until SetInter_DelegateToNull
// empties it.
void AdsManager::AfterInterstial() { callAfterInterstitial.Invoke(); }

// Discards the pending reward handlers unrun, so a failed display cannot pay out at a later
// reward.
void AdsManager::SetDelegateToNull_AtNoReward() { gaveRewardMethod.Clear(); }

void AdsManager::SetInter_DelegateToNull() { callAfterInterstitial.Clear(); }

void AdsManager::CustomEvent(const std::string& eventName) {
    // Screens' events go also before the backend start-up has reported.
    AnalyticsRoute::Send(AnalyticsRoute::Gate::Open, eventName, {}, "QB_" + eventName);
}

// NATIVE always goes through, BANNER and ADAPTIVE need the remote banner switch, and any other
// type is ignored.
void AdsManager::ShowBannerAd(BannerAdTypes type) {
    const bool banner = type == BannerAdTypes::BANNER || type == BannerAdTypes::ADAPTIVE;
    if (type != BannerAdTypes::NATIVE && !(banner && BannerSwitchOn())) return;
    if (AdController* controller = AdController::CheckedInstance()) controller->ShowBannerAd(type);
}

// The remote switch is not consulted, so a banner already on screen can still be hidden after the
// switch goes off.
void AdsManager::HideBannerAd(BannerAdTypes type) {
    if (type != BannerAdTypes::NATIVE && type != BannerAdTypes::BANNER) return;
    if (AdController* controller = AdController::CheckedInstance()) controller->HideBannerAd(type);
}

void AdsManager::DestroyBannerAd(BannerAdTypes type) {
    if (type != BannerAdTypes::NATIVE && type != BannerAdTypes::BANNER) return;
    if (AdController* controller = AdController::CheckedInstance()) controller->DestroyBannerAd(type);
}

void AdsManager::DisableAds() { AdActions::disableAds(); }

void AdsManager::userHasRatedApp() { AdConstants::userHasRatedApp(); }

bool AdsManager::shouldDisplayRateMenu() { return AdConstants::shouldDisplayRateMenu(); }

void AdsManager::ShowAppOpenSplash() {
    if (AdController* controller = AdController::CheckedInstance()) controller->ShowMediationAppOpen();
}

void AdsManager::OpenAdInspector() { Sdk().ShowMediationDebugger(); }

// Handlers are attached before the first load so that its result cannot be missed, and the view is
// created before it is loaded.
void AdsManager::InitializeBannerAdsTopCenter() {
    Debug::Log("-------- Initializing Banner ad --------");
    UnRegisterBannerEvents(); // a second set-up must not attach the handlers twice
    AdFormatEvents& e = Sdk().Events(AdFormat::Banner);
    e.OnAdLoadedEvent.Add(this, &AdsManager::OnBannerAdLoadedEvent);
    e.OnAdLoadFailedEvent.Add(this, &AdsManager::OnBannerAdLoadFailedEvent);
    e.OnAdClickedEvent.Add(this, &AdsManager::OnBannerAdClickedEvent);
    e.OnAdRevenuePaidEvent.Add(this, &AdsManager::OnBannerAdRevenuePaidEvent);
    Sdk().SetBannerWidth(BannerAdUnitId, 320.0f);
    isBannerAdShowing = false;
    Sdk().CreateAdView(AdFormat::Banner, BannerAdUnitId, bannerPosition);
    LoadBannerTop();
}

void AdsManager::LoadBannerTop() {
    Debug::Log("-------- Loading Banner ad --------");
    Sdk().LoadAd(AdFormat::Banner, BannerAdUnitId);
}

// Asks for the banner only while AdConstants allows adverts; hiding it has no such condition.
void AdsManager::ShowBannerTop() {
    if (!AdConstants::shouldDisplayAds()) return;
    Debug::Log("-------- Showing Banner ad --------");
    isBannerAdisbeingLoaded = true;
    Sdk().ShowAdView(AdFormat::Banner, BannerAdUnitId);
}

void AdsManager::HideBannerTop() {
    isBannerAdShowing = false;
    Debug::Log("-------- Hiding Banner ad --------");
    Sdk().HideAdView(AdFormat::Banner, BannerAdUnitId);
}

void AdsManager::OnBannerAdLoadedEvent(const std::string&, const AdInfo&) {
    Debug::Log("-------- Banner ad loaded --------");
    isBannerAdShowing = true;
    // A successful load ends the back-off, so the next failure starts again from the shortest
    // delay.
    bannerRetryAttempt = 0;
}

void AdsManager::OnBannerAdLoadFailedEvent(const std::string&, const AdErrorInfo& errorInfo) {
    Debug::Log("-------- Banner ad failed to load with error code: " + AdErrorCodeName(errorInfo.Code) + " --------");
    isBannerAdShowing = false;
    ++bannerRetryAttempt;
    // The counter is raised first, so the delays run 2, 4, 8, 16, 32 and 64 seconds. The cap of 6
    // keeps later ones at 64 and the shift within range.
    Invoke("LoadBannerTop", static_cast<float>(1 << std::min(6, bannerRetryAttempt)), [this] { LoadBannerTop(); });
}

void AdsManager::OnBannerAdClickedEvent(const std::string&, const AdInfo&) {
    Debug::Log("-------- Banner ad clicked --------");
}

void AdsManager::OnBannerAdRevenuePaidEvent(const std::string&, const AdInfo& adInfo) {
    Debug::Log("-------- Banner ad revenue paid --------");
    // Revenue is passed on only while the analytics manager exists; otherwise the log line is all
    // that remains of it.
    if (QBAnalysisManager* analytics = QBAnalysisManager::Instance()) analytics->PaidAdAnalytics("Banner", adInfo);
}

// Also runs during destruction, when the mediation service may already be gone, hence Find with a
// null check. Each handler attached in InitializeBannerAdsTopCenter needs its counterpart here, or
// an event could call a destroyed object.
void AdsManager::UnRegisterBannerEvents() {
    auto service = Services::Find<AdMediationService>();
    if (!service) return;
    AdFormatEvents& e = service->Events(AdFormat::Banner);
    e.OnAdLoadedEvent.Remove(this, &AdsManager::OnBannerAdLoadedEvent);
    e.OnAdLoadFailedEvent.Remove(this, &AdsManager::OnBannerAdLoadFailedEvent);
    e.OnAdClickedEvent.Remove(this, &AdsManager::OnBannerAdClickedEvent);
    e.OnAdRevenuePaidEvent.Remove(this, &AdsManager::OnBannerAdRevenuePaidEvent);
}

// Publishes fields and methods under string names. The strings are separate from the C++
// identifiers, so renaming a member does not rename what outside users refer to.
void AdsManager::Describe(TypeBuilder<AdsManager>& t) {
    t.Field("debugMode", &AdsManager::debugMode);
    t.Field("bannerPosition", &AdsManager::bannerPosition);
    t.Field("BannerAdUnitId", &AdsManager::BannerAdUnitId);
    t.Method("ShowInterStitial", &AdsManager::ShowInterStitial);
    t.Method("ShowRewardedVideo", &AdsManager::ShowRewardedVideo);
    t.Method("GiveReward", &AdsManager::GiveReward);
    t.Method("AfterInterstial", &AdsManager::AfterInterstial);
    t.Method("SetDelegateToNull_AtNoReward", &AdsManager::SetDelegateToNull_AtNoReward);
    t.Method("SetInter_DelegateToNull", &AdsManager::SetInter_DelegateToNull);
    t.Method("CustomEvent", &AdsManager::CustomEvent);
    t.Method("ShowBannerAd", &AdsManager::ShowBannerAd);
    t.Method("HideBannerAd", &AdsManager::HideBannerAd);
    t.Method("DestroyBannerAd", &AdsManager::DestroyBannerAd);
    t.Method("DisableAds", &AdsManager::DisableAds);
    t.Method("ShowAppOpenSplash", &AdsManager::ShowAppOpenSplash);
    t.Method("OpenAdInspector", &AdsManager::OpenAdInspector);
    t.Method("InitializeBannerAdsTopCenter", &AdsManager::InitializeBannerAdsTopCenter);
    t.Method("ShowBannerTop", &AdsManager::ShowBannerTop);
    t.Method("HideBannerTop", &AdsManager::HideBannerTop);
    t.Method("UnRegisterBannerEvents", &AdsManager::UnRegisterBannerEvents);
}

} // namespace wt
