#pragma once

#include <map>
#include <memory>
#include <string>

#include "analytics/AdType.h"
#include "services/BannerAdTypes.h"
#include "analytics/RemoteValuesReceiver.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "services/AdError.h"
#include "services/AdFormat.h"
#include "services/AdInfo.h"
#include "services/AdReward.h"
#include "services/AdViewPosition.h"
#include "services/ServiceClock.h"

namespace wt {

class AdMediationService;
class AdPlacementListener;
class NativeAlert;

// The one long-lived owner of the ad-mediation SDK: starts it, sets up and loads one unit
// per format, shows adverts for the placement service, retries failed loads with back-off
// in game time, decides rewards on close, and tells the app through its static events.
class AdController : public Component, public RemoteValuesReceiver {
public:
    using AdType = wt::AdType;
    using BannerAdTypes = wt::BannerAdTypes;
    using Clock = ServiceClock::TimePoint;
    using RemoteValues = std::map<std::string, ConfigValue>;

    // Authored.
    bool isSmartBanner = false;
    bool isAdaptiveBanner = false;
    bool showBannerOnIntialization = false;
    bool shouldHaveBannerBg = false;
    AdViewPosition bannerPosition = AdViewPosition::BottomCenter;
    AdViewPosition NativeBannerPos = AdViewPosition::TopLeft;
    bool shouldResetIntersititialTimeOnReward = false;
    bool dontDestroyOnLoad = true;

    bool isSdkInitialized = false;
    int mRecRetryAttempt = 0;
    int interstitialRetryAttempt = 0;
    Clock currentTime_Interstitial{};
    Ref<Component> iapInstance; // the InappReviewManager

    // The registered controller, or null.
    static AdController* Instance() { return instance_.get(); }
    // The registered controller; logs an error when there is none.
    static AdController* CheckedInstance();

    static inline Event<> gaveRewardMethod;
    static inline Event<> cancelRewardedAdMethod;
    static inline Event<> noRewardedVideoMethod;
    static inline Event<> reviewDialogMethod;
    static inline Event<bool> updateGameSoundMethod;
    static inline Event<> sdkInitializationAddition;
    static inline Event<const RemoteValues&> onRemoteConfigSuccess;

    // The placement service registers itself; owner's death unregisters it.
    void SetPlacementListener(AdPlacementListener* listener, Object* owner);
    void ClearPlacementListener(AdPlacementListener* listener);

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void StartAdController();
    void LoadAd(AdType type);
    void ShowAd(AdType type, const std::string& adPlacement);
    bool IsInterstitialReadyToLoad() const;
    bool IsInterstitialAdAvailable() const;
    bool IsRewardedAdReadyToLoad() const;
    bool IsRewardedAdAvailable() const;
    void ResetInterstitialTime();
    void resetRewardedAdisbeingLoaded();
    void NoAdAvailable();
    void DecideForReward();
    void UpdateGame_Sounds_Banners(bool status);
    void PromptRateMenu(bool ratePopUp);
    void OnRemoteConfigCompleteFetching(const RemoteValues& values) override;
    void ShowMediationDebugger();

    void ShowBannerAd(BannerAdTypes type, bool IsFirstCall = false);
    void HideBannerAd(BannerAdTypes type);
    void DestroyBannerAd(BannerAdTypes type);
    bool IsBannerAdReadyToLoad() const;
    bool IsBannerAdAvailable() const;
    bool IsMRecBannerAdReadToLoad() const;
    bool IsMRecBannerAdAvailable() const;
    void ShowMediationAppOpen();
    bool IsAppOpenAdReadyToLoad() const;
    bool IsAppOpenAdAvailable() const;
    void OnAppOpenDismissedEvent(const std::string& adUnitId, const AdInfo& adInfo);

    // For the driver and tests: the private state by field name.
    nlohmann::json StateJson() const;
    const std::shared_ptr<NativeAlert>& alertShown() const { return alert; }

    static void Describe(TypeBuilder<AdController>& t);

private:
    AdMediationService& Sdk() const;
    void OnSdkInitialized();
    static void Analytics(AdType type);
    static void Analytics(BannerAdTypes type);
    static void PaidAnalytics(const char* adString, const AdInfo& adInfo);
    static float RetryDelay(int attempt);
    static bool Elapsed(Clock since, int seconds);
    void UpdateGameSound(bool status);
    void UpdateBannerVisibility(bool status);

    // The per-format slots and the one handler per SDK event kind (AdControllerSlots.cpp).
    struct Slot;
    static const Slot& SlotOf(AdFormat format);
    void AttachHandlers(const Slot& slot);
    void DetachHandlers();
    void OnAdLoaded(const Slot& slot);
    void OnAdLoadFailed(const Slot& slot, const AdErrorInfo& errorInfo);
    void OnAdDisplayFailed(const Slot& slot, const AdErrorInfo& errorInfo);
    void OnAdHidden(const Slot& slot);
    void OnAdRevenuePaid(const Slot& slot, const AdInfo& adInfo);
    bool ReadyToLoad(const Slot& slot) const;
    bool Available(const Slot& slot) const;
    void ShowFullScreen(const Slot& slot, AdType type, const std::string& adPlacement);
    void ResumePlay();

    // Interstitial and rewarded (AdControllerFullScreen.cpp).
    void InitializeInterstitialAds();
    void LoadInterstitial();
    void ShowInterstitial(const std::string& adPlacement);
    void InitializeRewardedAds();
    void LoadRewardedAd();
    void ShowRewardedAd(const std::string& adPlacement);
    void RewardedDisplayFailed();
    void RewardedHidden();
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const AdReward& reward, const AdInfo& adInfo);

    // Banner, MREC and app-open (AdControllerBanners.cpp).
    void InitializeBannerAds();
    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void BannerLoaded();
    void BannerLoadFailed();
    void InitializeMRecAds();
    void ShowMRec();
    void HideMRec();
    void InitializeAppOpenAds();
    void LoadAppOpen();
    void AppOpenLoaded();
    void AppOpenDisplayFailed();

    // The registered placement service while it lives, else null.
    AdPlacementListener* PlacementService() const;

    bool showAppOpenOnSplashSecondTime = false;
    int bannerRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    Clock currentTime_Rewarded{};
    Clock currentTime_AppOpenAd{};
    bool isBannerAdShowing = false;
    bool isMRECBannerAdShowing = false;
    bool isBannerAdisbeingLoaded = false;
    bool isMRECBannerAdisbeingLoaded = false;
    bool isInterstitialAdisbeingLoaded = false;
    bool isRewardedAdisbeingLoaded = false;
    bool isAppOpenAdisbeingLoaded = false;
    int appOpenRetryAttempt = 0;
    std::shared_ptr<NativeAlert> alert;

    // What the driver's ads.state reports: the formats set up, and what is on screen now.
    struct FormatView {
        bool setUp = false;
        bool showing = false; // a full-screen advert shows; a banner or MREC view is asked on screen
    };
    FormatView interstitialView_, rewardedView_, bannerView_, mrecView_, appOpenView_;

    bool startCalled_ = false;
    AdPlacementListener* placement_ = nullptr;
    std::weak_ptr<Object> placementLife_;
    bool placementTracked_ = false;

    static inline Ref<AdController> instance_;
};

} // namespace wt
