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

    static AdController* instance() { return instance_.get(); }
    // The registered controller; logs an error when there is none.
    static AdController* Instance();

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

    // Interstitial and rewarded (AdControllerFullScreen.cpp).
    void InitializeInterstitialAds();
    void LoadInterstitial();
    void ShowInterstitial(const std::string& adPlacement);
    void OnInterstitialLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo);
    void OnInterstitialDisplayFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo,
                                          const AdInfo& adInfo);
    void OnInterstitialHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void InitializeRewardedAds();
    void LoadRewardedAd();
    void ShowRewardedAd(const std::string& adPlacement);
    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo);
    void OnRewardedAdDisplayFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo,
                                        const AdInfo& adInfo);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const AdReward& reward, const AdInfo& adInfo);
    void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void DetachFullScreenHandlers();

    // Banner, MREC and app-open (AdControllerBanners.cpp).
    void InitializeBannerAds();
    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void OnBannerAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdLoadFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo);
    void OnBannerAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void InitializeMRecAds();
    void ShowMRec();
    void HideMRec();
    void OnMRecAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnMRecAdLoadFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo);
    void OnMRecAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnMRecAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void InitializeAppOpenAds();
    void LoadAppOpen();
    void OnAppOpenLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnAppOpenLoadFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo);
    void OnAppOpenDisplayFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo,
                                     const AdInfo& adInfo);
    void OnAppOpenRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void DetachBannerHandlers();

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
