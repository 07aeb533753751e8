/*
 * Holds the table that describes the advert formats and the handlers that work from it.
 * AttachHandlers subscribes a format's handlers with a pointer to its row, and each event then
 * updates the controller fields the row points at, before or after the format's own step.
 * ReadyToLoad and Available answer from the same row whether a format may load or show.
 * ShowFullScreen and ResumePlay form a pair: the first mutes the game and hides the banner, and
 * the second undoes that on close or failed display.
 */
#include <functional>

#include "config/AdConstants.h"
#include "AdControllerSlot.h"
#include "AdsIds.h"
#include "engine/Debug.h"
#include "services/AdMediationService.h"
#include "services/Services.h"

namespace wt {

// The row is picked by the numeric value of the format, so the rows must stand in the order of the
// AdFormat enumerators, and a new format needs its row at the matching position. The table is
// static, so references to its rows stay valid after the call.
const AdController::Slot& AdController::SlotOf(AdFormat format) {
    using C = AdController;
    // Fields a row leaves out take the defaults from Slot. The enabled and pacing entries are
    // pointers into AdConstants, so a setting changed at run time counts from the next check
    // without touching the table.
    static const Slot slots[] = {
        {.format = AdFormat::Interstitial,
         .unitId = &AdsIds::InterstitialAdUnitId,
         .retryAttempt = &C::interstitialRetryAttempt,
         .inFlight = &C::isInterstitialAdisbeingLoaded,
         .view = &C::interstitialView_,
         .revenueLabel = "Interstitial",
         .loadedLine = "-------- Interstitial loaded --------",
         .loadFailedLine = "-------- Interstitial failed to load with error code: ",
         .revenuePaidLine = "-------- Interstitial revenue paid --------",
         .displayFailedLine = "-------- Interstitial failed to display with error code: ",
         .hiddenLine = "-------- Interstitial dismissed --------",
         .closedAt = &C::currentTime_Interstitial,
         .load = &C::LoadInterstitial,
         .loadName = "LoadInterstitial",
         .pausesPlay = true,
         .afterDisplayFailed = &C::LoadInterstitial,
         .afterHidden = &C::LoadInterstitial,
         .enabled = &AdConstants::showInterstitialAd,
         .pacing = &AdConstants::adDelay},
        {.format = AdFormat::Rewarded,
         .unitId = &AdsIds::RewardedAdUnitId,
         .retryAttempt = &C::rewardedRetryAttempt,
         .inFlight = &C::isRewardedAdisbeingLoaded,
         .view = &C::rewardedView_,
         .revenueLabel = "Rewarded",
         .loadedLine = "-------- Rewarded ad loaded --------",
         .loadFailedLine = "-------- Rewarded ad failed to load with error code: ",
         .revenuePaidLine = "-------- Rewarded ad revenue paid --------",
         .displayFailedLine = "-------- Rewarded ad failed to display with error code: ",
         .hiddenLine = "-------- Rewarded ad dismissed --------",
         .clickedLine = "-------- Rewarded ad clicked --------",
         .closedAt = &C::currentTime_Rewarded,
         .load = &C::LoadRewardedAd,
         .loadName = "LoadRewardedAd",
         .watchdog = "resetRewardedAdisbeingLoaded",
         .pausesPlay = true,
         .afterDisplayFailed = &C::RewardedDisplayFailed,
         .afterHidden = &C::RewardedHidden,
         .enabled = &AdConstants::showRewardedAd,
         .obeysNoAds = false,
         .pacing = &AdConstants::AdDelayReward},
        {.format = AdFormat::Banner,
         .unitId = &AdsIds::BannerAdUnitId,
         .retryAttempt = &C::bannerRetryAttempt,
         .inFlight = &C::isBannerAdisbeingLoaded,
         .view = &C::bannerView_,
         .revenueLabel = "Banner",
         .loadedLine = "-------- Banner ad loaded --------",
         .loadFailedLine = "-------- Banner ad failed to load with error code: ",
         .revenuePaidLine = "-------- Banner ad revenue paid --------",
         .clickedLine = "-------- Banner ad clicked --------",
         .loaded = &C::isBannerAdShowing,
         .load = &C::LoadBanner,
         .loadName = "LoadBanner",
         .loadedAnalytics = BannerAdTypes::BANNER,
         .afterLoaded = &C::BannerLoaded,
         .afterLoadFailed = &C::BannerLoadFailed,
         .enabled = &AdConstants::showBannerAd,
         .oneLoadAtATime = false},
        // MREC failures are not retried.
        {.format = AdFormat::MRec,
         .unitId = &AdsIds::MRECBannerAdUnitId,
         .retryAttempt = &C::mRecRetryAttempt,
         .inFlight = &C::isMRECBannerAdisbeingLoaded,
         .view = &C::mrecView_,
         .revenueLabel = "Native",
         .loadedLine = "-------- MRec ad loaded --------",
         .loadFailedLine = "-------- MRec ad failed to load with error code: ",
         .revenuePaidLine = "-------- MRec ad revenue paid --------",
         .clickedLine = "-------- MRec ad clicked --------",
         .loaded = &C::isMRECBannerAdShowing,
         .loadedAnalytics = BannerAdTypes::NATIVE,
         .enabled = &AdConstants::showNativeBannerAd,
         .oneLoadAtATime = false},
        // App-open keeps its framed lines, never resets its back-off, and closes through
        // OnAppOpenDismissedEvent.
        {.format = AdFormat::AppOpen,
         .unitId = &AdsIds::AppOpenAdUnitId,
         .retryAttempt = &C::appOpenRetryAttempt,
         .inFlight = &C::isAppOpenAdisbeingLoaded,
         .view = &C::appOpenView_,
         .revenueLabel = "App_Open",
         .loadedLine = "=============> Loaded App Open Ads <===============",
         .loadFailedLine = "=============> Load Failed App Open Ads <===============",
         .revenuePaidLine = "=============> App Open Ads Renevue Paid <===============",
         .displayFailedLine = "=============> Display Failed App Open Ads <===============",
         .withErrorCode = false,
         .loadedLineLast = true,
         .closedAt = &C::currentTime_AppOpenAd,
         .load = &C::LoadAppOpen,
         .loadName = "LoadAppOpen",
         .resetsRetryOnLoad = false,
         .afterLoaded = &C::AppOpenLoaded,
         .afterDisplayFailed = &C::AppOpenDisplayFailed,
         .enabled = &AdConstants::showMediationAppOpen,
         .pacing = &AdConstants::adDelay},
    };
    return slots[static_cast<int>(format)];
}

// Must run once per format: a second call would add a second set of handlers, and one failed load
// would then count as two attempts.
void AdController::AttachHandlers(const Slot& s) {
    using Id = const std::string&;
    AdFormatEvents& e = Sdk().Events(s.format);
    // The lambdas keep this pointer for as long as they are subscribed, which works because rows
    // of the static table do not move or die.
    const Slot* slot = &s;
    e.OnAdLoadedEvent.Add(
        this, std::function<void(Id, const AdInfo&)>([this, slot](Id, const AdInfo&) { OnAdLoaded(*slot); }));
    e.OnAdLoadFailedEvent.Add(this, std::function<void(Id, const AdErrorInfo&)>(
                                        [this, slot](Id, const AdErrorInfo& error) { OnAdLoadFailed(*slot, error); }));
    // A null line means no subscription at all, so the handler can use its line without a check.
    // Banner and MREC have neither a display failure nor a close handler, and the interstitial has
    // no click handler.
    if (s.displayFailedLine)
        e.OnAdDisplayFailedEvent.Add(
            this, std::function<void(Id, const AdErrorInfo&, const AdInfo&)>(
                      [this, slot](Id, const AdErrorInfo& error, const AdInfo&) { OnAdDisplayFailed(*slot, error); }));
    if (s.hiddenLine)
        e.OnAdHiddenEvent.Add(
            this, std::function<void(Id, const AdInfo&)>([this, slot](Id, const AdInfo&) { OnAdHidden(*slot); }));
    if (s.clickedLine)
        e.OnAdClickedEvent.Add(
            this, std::function<void(Id, const AdInfo&)>([slot](Id, const AdInfo&) { Debug::Log(slot->clickedLine); }));
    e.OnAdRevenuePaidEvent.Add(this, std::function<void(Id, const AdInfo&)>(
                                         [this, slot](Id, const AdInfo& info) { OnAdRevenuePaid(*slot, info); }));
}

void AdController::DetachHandlers() {
    // Find is used here because the service may already be gone at shutdown; then there is nothing
    // left to detach from.
    auto service = Services::Find<AdMediationService>();
    if (!service) return;
    // Covers all formats, whether set up or not, and also the handlers added outside
    // AttachHandlers: the rewarded display and reward events and the app-open close. A new kind of
    // subscription needs its removal here too.
    for (AdFormat f : kAllAdFormats) {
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
    // Keeps a late initialization answer from reaching a controller destroyed while the SDK was
    // starting.
    service->OnSdkInitializedEvent.RemoveAll(this);
}

void AdController::OnAdLoaded(const Slot& s) {
    if (s.loadedAnalytics) Analytics(*s.loadedAnalytics);
    if (!s.loadedLineLast) Debug::Log(s.loadedLine);
    // The flags and counters are settled before afterLoaded runs, because that step may change
    // them again: BannerLoaded can call ShowBanner, which raises the in-flight flag.
    this->*s.inFlight = false;
    if (s.loaded) this->*s.loaded = true;
    // The answer has come, so the delayed reset must not fire later and release the flag of a
    // newer load.
    if (s.watchdog) CancelInvoke(s.watchdog);
    // After a reset the next failure waits 2 again. App-open keeps counting: with three failures
    // before a success, the next failure is attempt 4 and waits 16.
    if (s.resetsRetryOnLoad) this->*s.retryAttempt = 0;
    if (s.afterLoaded) (this->*s.afterLoaded)();
    if (s.loadedLineLast) Debug::Log(s.loadedLine);
}

void AdController::OnAdLoadFailed(const Slot& s, const AdErrorInfo& errorInfo) {
    Debug::Log(s.withErrorCode ? s.loadFailedLine + AdErrorCodeName(errorInfo.Code) + " --------"
                               : std::string(s.loadFailedLine));
    // Without this the delayed LoadInterstitial would be turned away by ReadyToLoad, and the
    // retries would stop.
    this->*s.inFlight = false;
    if (s.loaded) this->*s.loaded = false;
    // Counted before the delay is worked out, so the first failure is attempt 1 and waits 2. MREC
    // counts its failures too, but its null load step means no retry follows.
    const int attempt = ++(this->*s.retryAttempt);
    if (s.watchdog) CancelInvoke(s.watchdog);
    if (s.load) Invoke(s.loadName, RetryDelay(attempt), [this, load = s.load] { (this->*load)(); });
    if (s.afterLoadFailed) (this->*s.afterLoadFailed)();
}

// Undoes what ShowFullScreen did, then lets the format react. The pacing clock is not restarted,
// so an advert that failed to appear does not cost the player's next one a new wait.
void AdController::OnAdDisplayFailed(const Slot& s, const AdErrorInfo& errorInfo) {
    (this->*s.view).showing = false;
    Debug::Log(s.withErrorCode ? s.displayFailedLine + AdErrorCodeName(errorInfo.Code) + " --------"
                               : std::string(s.displayFailedLine));
    if (s.pausesPlay) ResumePlay();
    if (s.afterDisplayFailed) (this->*s.afterDisplayFailed)();
}

// Reached by the interstitial and rewarded formats, the two with a hidden line. The clock, sound
// and banner are restored first and afterHidden comes last, so reward listeners and the next load
// see the game already resumed.
void AdController::OnAdHidden(const Slot& s) {
    (this->*s.view).showing = false;
    Debug::Log(s.hiddenLine);
    if (s.closedAt) this->*s.closedAt = ServiceClock::Now();
    if (s.pausesPlay) ResumePlay();
    // Makes the next app resume skip its app-open advert.
    AdConstants::IsAdWasShowing = true;
    if (s.afterHidden) (this->*s.afterHidden)();
}

void AdController::OnAdRevenuePaid(const Slot& s, const AdInfo& adInfo) {
    Debug::Log(s.revenuePaidLine);
    // Limited to the formats that cover the game. Banner revenue arrives during play and must not
    // suppress an app-open advert.
    if (s.pausesPlay) AdConstants::IsAdWasShowing = true;
    PaidAnalytics(s.revenueLabel, adInfo);
}

// Needs a unit id, the format's switch and an initialized SDK. Rewarded skips the no-ads test
// through obeysNoAds, and the banner-type views may load again while a load is in flight.
bool AdController::ReadyToLoad(const Slot& s) const {
    return !s.unitId().empty() && (!s.obeysNoAds || AdConstants::shouldDisplayAds()) && *s.enabled &&
           !(s.oneLoadAtATime && this->*s.inFlight) && isSdkInitialized;
}

// A banner-type view is available once it may load and no load is in flight; a full-screen
// format once the SDK holds one and the pacing since the last close has run out.
bool AdController::Available(const Slot& s) const {
    // ReadyToLoad lets the banner-type views pass with a load in flight, so the flag is tested
    // separately here.
    if (!s.pacing) return ReadyToLoad(s) && !(this->*s.inFlight);
    const std::string unit = s.unitId();
    return !unit.empty() && Sdk().IsAdReady(s.format, unit) && (!s.obeysNoAds || AdConstants::shouldDisplayAds()) &&
           *s.enabled && Elapsed(this->*s.closedAt, *s.pacing) && isSdkInitialized;
}

// Callers check Available first. The type goes only to analytics, while the slot decides what is
// shown.
void AdController::ShowFullScreen(const Slot& s, AdType type, const std::string& adPlacement) {
    Analytics(type);
    // UpdateBannerVisibility is used rather than HideBannerAd because it keeps isBannerAdShowing,
    // which ResumePlay needs to bring the banner back.
    UpdateBannerVisibility(false);
    UpdateGameSound(false);
    // This and the showing flag are set before ShowAd, so that a failure reported during the call
    // is undone and not overwritten afterwards.
    AdConstants::resumeFromAds = true;
    (this->*s.view).showing = true;
    Sdk().ShowAd(s.format, s.unitId(), adPlacement);
}

void AdController::ResumePlay() {
    AdConstants::resumeFromAds = false;
    // Does nothing when no banner was loaded or the game had hidden it, since isBannerAdShowing is
    // then false.
    UpdateBannerVisibility(true);
    UpdateGameSound(true);
}

} // namespace wt
