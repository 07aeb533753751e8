#pragma once

#include "analytics/AdType.h"
#include "services/BannerAdTypes.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/Vector2.h"

namespace wt {

class AdController;

// The buttons of the ad test screen: each loads, shows or hides one advert format through
// the ad controller, and the label mirrors the latest log line while the screen is up.
class TestingAds : public Component {
public:
    Ref<Text> debugText;

    static constexpr const char* kInterstitialPlacement = "interstitial_test";
    static constexpr const char* kRewardedPlacement = "reward_test";

    void OnEnable() override;
    void OnDisable() override;

    void ShowAppOpen();
    void ShowDebugger();
    void ShowBanner();
    void ShowAdaptiveBanner();
    void ShowNativeBanner();
    void ShowIdleNativeBanner();
    void HideBanner();
    void HideNativeBanner();
    void HideIdleNativeBanner();
    void RequestStaticAd();
    void ShowStaticAd();
    void RequestInterstitilAd();
    void ShowInterstitilAd();
    void RequestRewardedAd();
    void RequestRewardedInterstitialAd();
    void ShowRewardedAd();
    void ShowRewardedInterstitialAd();
    void ShowRateUs();
    void CheckAndShowRewardedAd();

    // The label's size when the mirror started.
    Vector2 textSize() const { return textSize_; }

    static void Describe(TypeBuilder<TestingAds>& t);

private:
    static void Show(BannerAdTypes type);
    static void Hide(BannerAdTypes type);
    static void Load(AdType type);
    static void Show(AdType type, const char* placement);
    void Mirror(const std::string& message);

    Vector2 textSize_;
    int logListener_ = 0;
};

} // namespace wt
