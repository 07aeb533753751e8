/*
 * Runs the controller's life from Awake to OnDestroy and holds what the advert formats share.
 * StartAdController subscribes to the SDK and starts it; the answer arrives in OnSdkInitialized,
 * which raises isSdkInitialized and then sets up the formats. After that LoadAd and ShowAd route
 * requests by advert type, and DecideForReward settles a closed rewarded advert from the shared
 * AdConstants::sawRewarded flag. Results leave through the static events and through the placement
 * listener, which is looked up again for each use because its owner may have died. RetryDelay and
 * Elapsed supply the timing for back-off and pacing.
 */
#include "AdController.h"

#include <algorithm>
#include <chrono>

#include "AdControllerSlot.h"
#include "config/AdConstants.h"
#include "AdPlacementListener.h"
#include "AdsIds.h"
#include "analytics/QBAnalysisManager.h"
#include "config/DeviceSettingsManager.h"
#include "config/RemoteConfig.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "engine/SceneManager.h"
#include "services/AdMediationService.h"
#include "services/NativeAlertService.h"
#include "services/Services.h"

namespace wt {

AdController* AdController::CheckedInstance() {
    if (AdController* live = instance_.get()) return live;
    Debug::LogError("AdController instance is null. Make sure the instance is initialized before accessing it.");
    return nullptr;
}

AdMediationService& AdController::Sdk() const { return Services::Get<AdMediationService>(); }

void AdController::Awake() {
    // The first live controller stays registered, and a later one destroys its whole GameObject.
    // Awake does not return early for that duplicate, so the consent calls below run for it as
    // well.
    if (AdController* live = instance_.get(); live && live != this) {
        Destroy(&gameObject());
    } else {
        instance_ = this;
        if (dontDestroyOnLoad) SceneManager::DontDestroyOnLoad(&gameObject());
    }
    Sdk().SetHasUserConsent(true);
    Sdk().SetDoNotSell(false);
    AdConstants::CountGameSession(); // a duplicate counts the start too
}

// The mediation service can outlive this component and its handlers capture this, so they have to
// go before the object does.
void AdController::OnDestroy() { DetachHandlers(); }

void AdController::StartAdController() {
    // A second start would attach every format's handlers twice.
    if (startCalled_) return Debug::LogWarning("AdController: the SDK is already started");
    startCalled_ = true;
    // The old value is read before 1 is written. The first launch reads 0 and gets false; later
    // launches read 1 and get true, which lets the app-open advert appear on the splash scene.
    showAppOpenOnSplashSecondTime = PlayerPrefs::GetInt("AppOpenSplash", 0) != 0;
    PlayerPrefs::SetInt("AppOpenSplash", 1);
    Application::SetScreenNeverSleeps(true);
    // The review component is found by its registered type name, so this code needs no header for
    // it. One already on the object is reused; otherwise the registry creates it.
    for (const auto& c : gameObject().components())
        if (Registry::TypeNameOf(*c) == "InappReviewManager") iapInstance = c.get();
    if (!iapInstance) {
        if (const TypeInfo* review = Registry::Find("InappReviewManager"))
            iapInstance = gameObject().AddComponent(review->create());
        else
            Debug::LogWarning("AdController: no InappReviewManager in this build; in-app review is off");
    }
    if (auto* device = GetComponent<DeviceSettingsManager>()) device->ApplyDeviceSettings();
    // Subscribing comes before InitializeSdk, so an answer given during that call is not missed.
    Sdk().OnSdkInitializedEvent.Add(this, &AdController::OnSdkInitialized);
    Sdk().SetSdkKey(AdsIds::SDKKey());
    Sdk().InitializeSdk();
}

void AdController::OnSdkInitialized() {
    // This must come first: ReadyToLoad tests the flag, and the banner, interstitial, rewarded and
    // app-open setups would return without doing anything.
    isSdkInitialized = true;
    Debug::Log("-------- MAX SDK Initialized --------");
    if (RemoteConfig* remote = RemoteConfig::Instance(); remote && remote->Banner) InitializeBannerAds();
    InitializeMRecAds();
    // When the splash may show an app-open advert, that format is requested ahead of the
    // interstitial and rewarded ones. On a first launch it goes last.
    if (showAppOpenOnSplashSecondTime) InitializeAppOpenAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
    if (!showAppOpenOnSplashSecondTime) InitializeAppOpenAds();
    // Subscribers run after the format setups, so they can already ask for adverts.
    sdkInitializationAddition.Invoke();
}

// STATIC shares the interstitial unit, and REWARDED_INTERSTITIAL shares the rewarded one. The
// no-ads setting stops the interstitial pair but not the rewarded pair, which the player asks for.
// Other types are ignored.
void AdController::LoadAd(AdType type) {
    switch (type) {
    case AdType::STATIC:
    case AdType::INTERSTITIAL:
        if (AdConstants::shouldDisplayAds()) LoadInterstitial();
        break;
    case AdType::REWARDED:
    case AdType::REWARDED_INTERSTITIAL: LoadRewardedAd(); break;
    default: break;
    }
}

void AdController::ShowAd(AdType type, const std::string& adPlacement) {
    switch (type) {
    case AdType::STATIC:
    case AdType::INTERSTITIAL:
        if (AdConstants::shouldDisplayAds()) ShowInterstitial(adPlacement);
        break;
    case AdType::REWARDED:
    case AdType::REWARDED_INTERSTITIAL: ShowRewardedAd(adPlacement); break;
    default: break;
    }
}

void AdController::NoAdAvailable() {
    Debug::Log("-------- No Rewarded Ad Available --------");
    // The alert is kept so that StateJson can report whether it is still open.
    alert = Services::Get<NativeAlertService>().ShowAlert("Try Later", "Ad is Not Available right now.", "OK");
    noRewardedVideoMethod.Invoke();
}

// Runs when a rewarded advert closes. ShowRewardedAd clears sawRewarded and the SDK's reward event
// sets it, so the flag tells whether this showing earned the reward. Subscribers of the static
// events are told before the placement listener.
void AdController::DecideForReward() {
    if (AdConstants::sawRewarded) {
        // With this option on, a watched rewarded advert also restarts the interstitial wait, so
        // the player does not get an interstitial right after it.
        if (shouldResetIntersititialTimeOnReward) ResetInterstitialTime();
        Debug::Log("-------- Gave Reward --------");
        gaveRewardMethod.Invoke();
        if (AdPlacementListener* p = PlacementService()) p->GiveReward();
        return;
    }
    Debug::Log("-------- Reward Skipped --------");
    cancelRewardedAdMethod.Invoke();
    // Left registered, the effect would run again on the next advert's reward: paid twice.
    if (AdPlacementListener* p = PlacementService()) p->SetDelegateToNull_AtNoReward();
}

void AdController::UpdateGame_Sounds_Banners(bool status) {
    UpdateBannerVisibility(status);
    UpdateGameSound(status);
}

void AdController::UpdateGameSound(bool status) {
    Debug::Log(std::string("-------- Game Sound => ") + (status ? "ON" : "OFF") + " --------");
    updateGameSoundMethod.Invoke(status);
}

void AdController::PromptRateMenu(bool) {
    if (!AdConstants::shouldDisplayRateMenu()) return;
    // NATIVE selects the MREC view, which is taken off the screen before the dialog is requested.
    HideBannerAd(BannerAdTypes::NATIVE);
    reviewDialogMethod.Invoke();
}

void AdController::OnRemoteConfigCompleteFetching(const RemoteValues& values) { onRemoteConfigSuccess.Invoke(values); }

void AdController::ShowMediationDebugger() { Sdk().ShowMediationDebugger(); }

// The owner is held weakly, so registering does not keep it alive. With a null owner, or one not
// managed by a shared_ptr, there is nothing to track, and the listener stays valid until
// ClearPlacementListener is called or another one replaces it.
void AdController::SetPlacementListener(AdPlacementListener* listener, Object* owner) {
    placement_ = listener;
    placementLife_ = owner ? owner->weak_from_this() : std::weak_ptr<Object>();
    placementTracked_ = owner && !placementLife_.expired();
}

void AdController::ClearPlacementListener(AdPlacementListener* listener) {
    // The comparison keeps an old listener that goes away late from unregistering its successor.
    if (placement_ == listener) placement_ = nullptr;
}

AdPlacementListener* AdController::PlacementService() const {
    if (placementTracked_) {
        auto life = placementLife_.lock();
        // A destroyed object can still be held by some shared_ptr, so a successful lock alone does
        // not prove that the owner lives.
        if (!life || life->destroyed()) return nullptr;
    }
    return placement_;
}

void AdController::Analytics(AdType type) {
    if (QBAnalysisManager* analytics = QBAnalysisManager::Instance()) analytics->AdAnalysis(type);
}

void AdController::Analytics(BannerAdTypes type) {
    if (QBAnalysisManager* analytics = QBAnalysisManager::Instance()) analytics->AdAnalysis(type);
}

void AdController::PaidAnalytics(const char* adString, const AdInfo& adInfo) {
    if (QBAnalysisManager* analytics = QBAnalysisManager::Instance()) analytics->PaidAdAnalytics(adString, adInfo);
}

// Doubles with each failure: attempt 1 gives 2, attempt 2 gives 4, and attempt 6 or higher gives
// 64. The cap also keeps the shift within the range of int.
float AdController::RetryDelay(int attempt) { return static_cast<float>(1 << std::min(6, attempt)); }

// The limit is inclusive: with seconds at 30, a clock set at 100 has elapsed from 130 on. Zero
// seconds passes at once.
bool AdController::Elapsed(Clock since, int seconds) {
    return ServiceClock::Now() >= since + std::chrono::seconds(seconds);
}

// These strings are the names by which fields and methods are reached from outside, so renaming a
// C++ member does not require changing its string, while changing a string breaks whoever uses it.
void AdController::Describe(TypeBuilder<AdController>& t) {
    t.Field("isSmartBanner", &AdController::isSmartBanner);
    t.Field("isAdaptiveBanner", &AdController::isAdaptiveBanner);
    t.Field("showBannerOnIntialization", &AdController::showBannerOnIntialization);
    t.Field("shouldHaveBannerBg", &AdController::shouldHaveBannerBg);
    t.Field("bannerPosition", &AdController::bannerPosition);
    t.Field("NativeBannerPos", &AdController::NativeBannerPos);
    t.Field("shouldResetIntersititialTimeOnReward", &AdController::shouldResetIntersititialTimeOnReward);
    t.Field("dontDestroyOnLoad", &AdController::dontDestroyOnLoad);
    t.Field("isSdkInitialized", &AdController::isSdkInitialized);
    t.Field("mRecRetryAttempt", &AdController::mRecRetryAttempt);
    t.Field("interstitialRetryAttempt", &AdController::interstitialRetryAttempt);
    t.Method("StartAdController", &AdController::StartAdController);
    t.Method("ResetInterstitialTime", &AdController::ResetInterstitialTime);
    t.Method("resetRewardedAdisbeingLoaded", &AdController::resetRewardedAdisbeingLoaded);
    t.Method("NoAdAvailable", &AdController::NoAdAvailable);
    t.Method("DecideForReward", &AdController::DecideForReward);
    t.Method("UpdateGame_Sounds_Banners", &AdController::UpdateGame_Sounds_Banners);
    t.Method("PromptRateMenu", &AdController::PromptRateMenu);
    t.Method("ShowMediationAppOpen", &AdController::ShowMediationAppOpen);
    t.Method("ShowMediationDebugger", &AdController::ShowMediationDebugger);
    // For the ad test console and the driver.
    t.Method("ShowInterstitial", &AdController::ShowInterstitial);
    t.Method("ShowRewardedAd", &AdController::ShowRewardedAd);
}

nlohmann::json AdController::StateJson() const {
    // A default clock value means the timer has not been started and is reported as null, not as a
    // huge number of seconds.
    auto since = [](Clock c) {
        return c == Clock{} ? nlohmann::json(nullptr)
                            : nlohmann::json(std::chrono::duration<double>(ServiceClock::Now() - c).count());
    };
    auto format = [](const FormatView& view, bool inFlight, int retry, bool loaded) {
        return nlohmann::json{{"setUp", view.setUp},
                              {"inFlight", inFlight},
                              {"retryAttempt", retry},
                              {"loaded", loaded},
                              {"showing", view.showing}};
    };
    nlohmann::json state = {
        {"isSdkInitialized", isSdkInitialized},
        {"showAppOpenOnSplashSecondTime", showAppOpenOnSplashSecondTime},
        {"secondsSinceInterstitial", since(currentTime_Interstitial)},
        {"secondsSinceRewarded", since(currentTime_Rewarded)},
        {"secondsSinceAppOpen", since(currentTime_AppOpenAd)},
        {"IsAdWasShowing", AdConstants::IsAdWasShowing},
        {"resumeFromAds", AdConstants::resumeFromAds},
        {"sawRewarded", AdConstants::sawRewarded},
        {"alertOpen", alert && alert->isOpen()},
    };
    for (AdFormat f : kAllAdFormats) {
        const Slot& s = SlotOf(f);
        // A view's "loaded" is the controller's loaded flag, its "showing" whether it asked for it on screen.
        const bool loaded = s.loaded ? this->*s.loaded : Sdk().IsAdReady(f, s.unitId());
        state[AdFormatName(f)] = format(this->*s.view, this->*s.inFlight, this->*s.retryAttempt, loaded);
    }
    return state;
}

} // namespace wt
