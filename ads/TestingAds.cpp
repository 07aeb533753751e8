/*
 * Turns the buttons of a test screen into calls on the ad controller. Most handlers go through the
 * small Show, Hide and Load helpers, which look the controller up at each call and do nothing when
 * there is none. Apart from the buttons, enabling the component subscribes to the debug log and
 * each line is copied into the label until disabling unsubscribes, so whatever a press causes to
 * be logged can be read on the screen.
 */
#include "TestingAds.h"

#include "AdController.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "services/AdMediationService.h"
#include "services/Services.h"

namespace wt {

// The text names are independent of the C++ names. "DestroyNativeBanner", for example, exists only
// here and runs HideNativeBanner, so renaming a method does not change what content calls.
void TestingAds::Describe(TypeBuilder<TestingAds>& t) {
    t.Field("debugText", &TestingAds::debugText);
    t.Method("ShowAppOpen", &TestingAds::ShowAppOpen);
    t.Method("ShowDebugger", &TestingAds::ShowDebugger);
    t.Method("ShowBanner", &TestingAds::ShowBanner);
    t.Method("ShowAdaptiveBanner", &TestingAds::ShowAdaptiveBanner);
    t.Method("ShowNativeBanner", &TestingAds::ShowNativeBanner);
    t.Method("ShowIdleNativeBanner", &TestingAds::ShowIdleNativeBanner);
    // The controller has one banner view: every banner hide and destroy button hides it.
    t.Method("HideBanner", &TestingAds::HideBanner);
    t.Method("DestroyBanner", &TestingAds::HideBanner);
    t.Method("HideAdaptiveBanner", &TestingAds::HideBanner);
    t.Method("DestroyAdaptiveBanner", &TestingAds::HideBanner);
    t.Method("HideNativeBanner", &TestingAds::HideNativeBanner);
    t.Method("DestroyNativeBanner", &TestingAds::HideNativeBanner);
    t.Method("HideIdleNativeBanner", &TestingAds::HideIdleNativeBanner);
    t.Method("RequestStaticAd", &TestingAds::RequestStaticAd);
    t.Method("ShowStaticAd", &TestingAds::ShowStaticAd);
    t.Method("RequestInterstitilAd", &TestingAds::RequestInterstitilAd);
    t.Method("ShowInterstitilAd", &TestingAds::ShowInterstitilAd);
    t.Method("RequestRewardedAd", &TestingAds::RequestRewardedAd);
    t.Method("RequestRewardedInterstitialAd", &TestingAds::RequestRewardedInterstitialAd);
    t.Method("ShowRewardedAd", &TestingAds::ShowRewardedAd);
    t.Method("ShowRewardedInterstitialAd", &TestingAds::ShowRewardedInterstitialAd);
    t.Method("ShowRateUs", &TestingAds::ShowRateUs);
    t.Method("CheckAndShowRewardedAd", &TestingAds::CheckAndShowRewardedAd);
}

// Without a label, or without a RectTransform on the label's object, textSize_ keeps its earlier
// value. The listener is added either way, because Mirror looks at the label again for each line.
void TestingAds::OnEnable() {
    if (Text* label = debugText.get())
        if (auto* rect = label->gameObject().GetComponent<RectTransform>()) textSize_ = rect->sizeDelta;
    // The log may outlive this component by a line or two (a listener snapshot): hold a handle.
    logListener_ = Debug::AddListener([self = Ref<TestingAds>(this)](const std::string& line, LogType) {
        if (TestingAds* live = self.get()) live->Mirror(line);
    });
}

// Pairs with OnEnable: the id kept there is handed back here, then cleared so that no stale id
// remains. Each enable registers a new listener, so skipping this step would mirror every line
// twice after the next one.
void TestingAds::OnDisable() {
    Debug::RemoveListener(logListener_);
    logListener_ = 0;
}

// The text starts with a line break, so the message "A" shows as an empty row, the separator and
// then "A".
void TestingAds::Mirror(const std::string& message) {
    // Never log from here: the line would come straight back.
    if (Text* label = debugText.get()) label->SetText("\n======================================\n" + message);
}

// The controller is fetched for each press and not stored, so it may appear or go away while the
// screen is up.
void TestingAds::Show(BannerAdTypes type) {
    if (AdController* ads = AdController::Instance()) ads->ShowBannerAd(type);
}

void TestingAds::Hide(BannerAdTypes type) {
    if (AdController* ads = AdController::Instance()) ads->HideBannerAd(type);
}

void TestingAds::Load(AdType type) {
    if (AdController* ads = AdController::Instance()) ads->LoadAd(type);
}

// The placement is passed on as a bare pointer. The callers here give it static constants, which
// outlive any use the controller makes of it.
void TestingAds::Show(AdType type, const char* placement) {
    if (AdController* ads = AdController::Instance()) ads->ShowAd(type, placement);
}

void TestingAds::ShowAppOpen() {
    if (AdController* ads = AdController::Instance()) ads->ShowMediationAppOpen();
}

// The SDK's own screen: it needs no controller.
void TestingAds::ShowDebugger() { Services::Get<AdMediationService>().ShowMediationDebugger(); }

// The handlers take no argument, so each one fixes the format it stands for.
void TestingAds::ShowBanner() { Show(BannerAdTypes::BANNER); }
void TestingAds::ShowAdaptiveBanner() { Show(BannerAdTypes::ADAPTIVE); }
void TestingAds::ShowNativeBanner() { Show(BannerAdTypes::NATIVE); }
void TestingAds::ShowIdleNativeBanner() { Show(BannerAdTypes::IDLE_NATIVE); }
void TestingAds::HideBanner() { Hide(BannerAdTypes::BANNER); }
void TestingAds::HideNativeBanner() { Hide(BannerAdTypes::NATIVE); }
void TestingAds::HideIdleNativeBanner() { Hide(BannerAdTypes::IDLE_NATIVE); }

// The two interstitial kinds share one placement and the two rewarded kinds share another, so
// within a pair the show buttons differ only in the AdType they pass.
void TestingAds::RequestStaticAd() { Load(AdType::STATIC); }
void TestingAds::ShowStaticAd() { Show(AdType::STATIC, kInterstitialPlacement); }
void TestingAds::RequestInterstitilAd() { Load(AdType::INTERSTITIAL); }
void TestingAds::ShowInterstitilAd() { Show(AdType::INTERSTITIAL, kInterstitialPlacement); }

// Unlike the other request buttons, this one loads only when no rewarded ad is ready, so pressing
// it again with one in hand requests nothing. The null test stands first because the availability
// call needs a controller.
void TestingAds::RequestRewardedAd() {
    if (AdController* ads = AdController::Instance(); ads && !ads->IsRewardedAdAvailable())
        ads->LoadAd(AdType::REWARDED);
}

void TestingAds::RequestRewardedInterstitialAd() { Load(AdType::REWARDED_INTERSTITIAL); }
void TestingAds::ShowRewardedAd() { Show(AdType::REWARDED, kRewardedPlacement); }
void TestingAds::ShowRewardedInterstitialAd() { Show(AdType::REWARDED_INTERSTITIAL, kRewardedPlacement); }

void TestingAds::ShowRateUs() {
    if (AdController* ads = AdController::Instance()) ads->PromptRateMenu(false);
}

// Reports availability as a log line, which the mirror then puts in the label; no advert is loaded
// or shown from here.
void TestingAds::CheckAndShowRewardedAd() {
    AdController* ads = AdController::Instance();
    if (!ads) return;
    Debug::Log(ads->IsRewardedAdAvailable() ? "========== Rewarded Ad Available =========="
                                            : "========== No Rewarded Ad Available ==========");
}

} // namespace wt
