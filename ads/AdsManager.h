#pragma once

#include <string>

#include "ads/AdPlacementListener.h"
#include "services/BannerAdTypes.h"
#include "engine/Component.h"
#include "game/AdService.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "services/AdError.h"
#include "services/AdInfo.h"
#include "services/AdViewPosition.h"

namespace wt {

// The service game screens call for adverts, rewards and simple events: paces
// interstitials, keeps the reward registry and the after-close list, applies the
// remote banner switch, and runs a top-centre banner of its own. It is the game's AdService.
class AdsManager : public Component, public AdPlacementListener, public AdService {
public:
    enum class DebugMode { Enable = 0, Disable = 1 };

    // The registered live service, or nullptr.
    static AdsManager* Instance() { return instance_.get(); }

    // Authored.
    DebugMode debugMode = DebugMode::Disable;
    AdViewPosition bannerPosition = AdViewPosition::TopCenter;
    std::string BannerAdUnitId;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowInterStitial(const std::string& placeholderName) override;
    bool Ads_Ready() const override { return isInterstitialReady; }
    bool IsInterstitialAdAvailable() const override;
    bool IsRewardedAdAvailable() const override;
    void ShowRewardedVideo(const std::string& placementName) override;

    void GiveReward() override;
    void AfterInterstial() override;
    void SetDelegateToNull_AtNoReward() override;
    void SetInter_DelegateToNull();

    void CustomEvent(const std::string& eventName) override;

    void ShowBannerAd(BannerAdTypes type) override;
    void HideBannerAd(BannerAdTypes type) override;
    void DestroyBannerAd(BannerAdTypes type);
    void DisableAds();
    static void userHasRatedApp();
    static bool shouldDisplayRateMenu();
    void ShowAppOpenSplash();
    void OpenAdInspector() override;

    // The top-centre banner.
    void InitializeBannerAdsTopCenter();
    void ShowBannerTop();
    void HideBannerTop();
    void UnRegisterBannerEvents();

    // Interstitial requests let through by the pacing in this process, for the run summary.
    static int interstitialsRequested() { return interstitialsRequested_; }

    // For the driver and tests.
    bool bannerTopShowing() const { return isBannerAdShowing; }
    int bannerTopRetryAttempt() const { return bannerRetryAttempt; }

    static void Describe(TypeBuilder<AdsManager>& t);

private:
    Sequence PaceInterstitials();
    void RegisterWithController();
    void LoadBannerTop();
    void OnBannerAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdLoadFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo);
    void OnBannerAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);

    bool isInterstitialReady = true;
    int bannerRetryAttempt = 0;
    bool isBannerAdisbeingLoaded = false;
    bool isBannerAdShowing = false;

    static inline Ref<AdsManager> instance_;
    static inline int interstitialsRequested_ = 0;
};

} // namespace wt
