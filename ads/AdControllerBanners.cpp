/*
 * Runs the banner, the MREC view and the app-open advert. Banner and MREC are views that are
 * created once and then shown or hidden, with load answers coming back through the shared slot
 * handlers and, for the banner, BannerLoaded or BannerLoadFailed. The app-open advert is loaded at
 * setup and shown on the splash scene or when the app resumes. AdConstants::IsAdWasShowing links
 * it to the full-screen formats: a resume that follows an advert uses up the flag instead of
 * opening another advert.
 */
#include "config/AdConstants.h"
#include "AdController.h"
#include "AdControllerSlot.h"
#include "AdPlacementListener.h"
#include "AdsIds.h"
#include "config/RemoteConfig.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "services/AdMediationService.h"

namespace wt {

void AdController::ShowBannerAd(BannerAdTypes type, bool) {
    // Showing obeys the no-ads setting while HideBannerAd does not, so a banner can still be
    // removed after that setting has been stored.
    if (!AdConstants::shouldDisplayAds()) return;
    if (type == BannerAdTypes::BANNER || type == BannerAdTypes::ADAPTIVE)
        ShowBanner();
    else if (type == BannerAdTypes::NATIVE)
        ShowMRec();
}

void AdController::HideBannerAd(BannerAdTypes type) {
    if (type == BannerAdTypes::BANNER || type == BannerAdTypes::ADAPTIVE)
        HideBanner();
    else if (type == BannerAdTypes::NATIVE)
        HideMRec();
}

// The SDK view is hidden and stays created, so a later ShowBannerAd can bring it back without a
// new setup.
void AdController::DestroyBannerAd(BannerAdTypes type) { HideBannerAd(type); }

bool AdController::IsBannerAdReadyToLoad() const { return ReadyToLoad(SlotOf(AdFormat::Banner)); }
bool AdController::IsBannerAdAvailable() const { return Available(SlotOf(AdFormat::Banner)); }
bool AdController::IsMRecBannerAdReadToLoad() const { return ReadyToLoad(SlotOf(AdFormat::MRec)); }
bool AdController::IsMRecBannerAdAvailable() const { return Available(SlotOf(AdFormat::MRec)); }

// Hides or restores the banner around a full-screen advert. It leaves isBannerAdShowing alone, so
// a call with false can be undone by a call with true; HideBanner clears that flag, so a banner
// hidden on purpose does not return when the advert closes.
void AdController::UpdateBannerVisibility(bool status) {
    if (!isBannerAdShowing) return;
    bannerView_.showing = status;
    if (status)
        Sdk().ShowAdView(AdFormat::Banner, AdsIds::BannerAdUnitId());
    else
        Sdk().HideAdView(AdFormat::Banner, AdsIds::BannerAdUnitId());
}

void AdController::InitializeBannerAds() {
    if (!IsBannerAdReadyToLoad()) return;
    Debug::Log("-------- Initializing Banner ad --------");
    bannerView_.setUp = true;
    const std::string unit = AdsIds::BannerAdUnitId();
    // Handlers are attached before the view exists, so that its first load answer finds them.
    AttachHandlers(SlotOf(AdFormat::Banner));
    // A smart banner takes the full screen width; otherwise the width is fixed at 320.
    Sdk().SetBannerWidth(unit, isSmartBanner ? static_cast<float>(Application::screenWidth()) : 320.0f);
    isBannerAdShowing = false;
    Sdk().CreateAdView(AdFormat::Banner, unit, bannerPosition);
    if (isAdaptiveBanner) Sdk().SetBannerExtraParameter(unit, "adaptive_banner", "true");
    if (shouldHaveBannerBg) Sdk().SetBannerBackgroundColor(unit, Color(0, 0, 0, 1));
    if (showBannerOnIntialization) LoadBanner();
}

void AdController::LoadBanner() {
    Debug::Log("-------- Loading Banner ad --------");
    isBannerAdisbeingLoaded = true;
    Sdk().LoadAd(AdFormat::Banner, AdsIds::BannerAdUnitId());
}

void AdController::ShowBanner() {
    Debug::Log("-------- Showing Banner ad --------");
    // The raised flag makes IsBannerAdAvailable false until a load answer clears it.
    // IsBannerAdReadyToLoad does not look at it, because the banner slot has oneLoadAtATime off.
    isBannerAdisbeingLoaded = true;
    bannerView_.showing = true;
    Sdk().ShowAdView(AdFormat::Banner, AdsIds::BannerAdUnitId());
}

void AdController::HideBanner() {
    isBannerAdShowing = false;
    bannerView_.showing = false;
    Debug::Log("-------- Hiding Banner ad --------");
    Sdk().HideAdView(AdFormat::Banner, AdsIds::BannerAdUnitId());
}

void AdController::BannerLoaded() {
    if (RemoteConfig* remote = RemoteConfig::Instance(); showBannerOnIntialization && remote && remote->Banner)
        ShowBannerAd(BannerAdTypes::BANNER);
    // Automatic showing is for the first load answer only; later loads leave visibility as it is.
    showBannerOnIntialization = false;
}

// A failed first load also ends automatic showing. The retry, due after a delay of 2, still loads
// the banner, but the game then has to show it.
void AdController::BannerLoadFailed() { showBannerOnIntialization = false; }

void AdController::InitializeMRecAds() {
    // Setup needs only a unit id. The no-ads setting is applied later, when ShowBannerAd is asked
    // for the view.
    if (AdsIds::MRECBannerAdUnitId().empty()) return;
    Debug::Log("-------- Initializing MRec Banner Ad  --------");
    mrecView_.setUp = true;
    AttachHandlers(SlotOf(AdFormat::MRec));
    isMRECBannerAdShowing = false;
    Sdk().CreateAdView(AdFormat::MRec, AdsIds::MRECBannerAdUnitId(), NativeBannerPos);
}

void AdController::ShowMRec() {
    const std::string unit = AdsIds::MRECBannerAdUnitId();
    if (unit.empty()) return;
    isMRECBannerAdShowing = false;
    isMRECBannerAdisbeingLoaded = true;
    mrecView_.showing = true;
    Debug::LogWarning("$$Tag: Showing MRec ");
    Sdk().ShowAdView(AdFormat::MRec, unit);
}

void AdController::HideMRec() {
    isMRECBannerAdShowing = false;
    mrecView_.showing = false;
    Sdk().HideAdView(AdFormat::MRec, AdsIds::MRECBannerAdUnitId());
}

bool AdController::IsAppOpenAdReadyToLoad() const { return ReadyToLoad(SlotOf(AdFormat::AppOpen)); }
bool AdController::IsAppOpenAdAvailable() const { return Available(SlotOf(AdFormat::AppOpen)); }

void AdController::InitializeAppOpenAds() {
    if (!IsAppOpenAdReadyToLoad()) return;
    Debug::Log("-------- Initializing App Open Ad --------");
    appOpenView_.setUp = true;
    // Starting the clock at setup makes IsAppOpenAdAvailable wait a full adDelay.
    // ShowMediationAppOpen does not use that check, so the splash advert can appear as soon as it
    // has loaded.
    currentTime_AppOpenAd = ServiceClock::Now();
    // The app-open slot has no hiddenLine, so AttachHandlers adds no close handler and this one is
    // the format's own.
    Sdk().Events(AdFormat::AppOpen).OnAdHiddenEvent.Add(this, &AdController::OnAppOpenDismissedEvent);
    AttachHandlers(SlotOf(AdFormat::AppOpen));
    Sdk().LoadAd(AdFormat::AppOpen, AdsIds::AppOpenAdUnitId());
}

void AdController::LoadAppOpen() { Sdk().LoadAd(AdFormat::AppOpen, AdsIds::AppOpenAdUnitId()); }

void AdController::AppOpenLoaded() {
    const int buildIndex = SceneManager::GetActiveScene().buildIndex();
    RemoteConfig* remote = RemoteConfig::Instance();
    // Build index 0 is the first scene of the build. If the player has already left it when the
    // load finishes, the advert is kept for a later resume.
    if (buildIndex == 0 && showAppOpenOnSplashSecondTime && remote && remote->AppOpen) {
        ShowMediationAppOpen();
        // Cleared after one attempt, so another load finishing in the first scene does not show an
        // advert again.
        showAppOpenOnSplashSecondTime = false;
    }
}

// A failed show leaves the next resume free to show one.
void AdController::AppOpenDisplayFailed() { AdConstants::IsAdWasShowing = false; }

void AdController::OnAppOpenDismissedEvent(const std::string&, const AdInfo&) {
    appOpenView_.showing = false;
    // This has to be tested before the in-flight flag is raised below, since ReadyToLoad refuses
    // while a load is in flight. When the format may not load, neither the reload nor the listener
    // call takes place.
    if (!IsAppOpenAdReadyToLoad()) return;
    Debug::Log("=============> Closed App Open Ads <===============");
    currentTime_AppOpenAd = ServiceClock::Now();
    isAppOpenAdisbeingLoaded = true;
    LoadAppOpen();
    if (AdPlacementListener* p = PlacementService()) p->AfterInterstial();
}

// Closing an advert can itself cause a resume. The first call after an advert only clears
// IsAdWasShowing, and the next one may show. If the SDK holds no advert, the call starts a load
// instead.
void AdController::ShowMediationAppOpen() {
    if (AdConstants::IsAdWasShowing) {
        AdConstants::IsAdWasShowing = false;
        return;
    }
    if (!AdConstants::shouldDisplayAds()) return;
    const std::string unit = AdsIds::AppOpenAdUnitId();
    if (Sdk().IsAdReady(AdFormat::AppOpen, unit)) {
        Analytics(AdType::OPEN_AD_MEDIATION);
        // Set before ShowAd, so that a display failure reported during the call can clear it again
        // through AppOpenDisplayFailed.
        AdConstants::IsAdWasShowing = true;
        appOpenView_.showing = true;
        Sdk().ShowAd(AdFormat::AppOpen, unit, "");
        return;
    }
    Debug::Log("Load App Open Ad");
    LoadAppOpen();
}

void AdController::OnApplicationPause(bool paused) {
    // Only the return to the foreground, reported as paused == false, may open an advert.
    if (paused) return;
    RemoteConfig* remote = RemoteConfig::Instance();
    if (!remote || !remote->AppOpen) return;
    Debug::Log("=============> Calling App Open Ads <===============");
    ShowMediationAppOpen();
}

} // namespace wt
