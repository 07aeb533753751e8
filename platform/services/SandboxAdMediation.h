#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "AdMediationService.h"
#include "SandboxAdScreen.h"

namespace wt {

// The mediation SDK in its test mode. Per format the tester steers fill (or a load error),
// load latency, display failure, when the reward event comes, how long the player keeps a
// full-screen advert open and what an impression earns. Times are real seconds. Headless, a
// full-screen advert closes on its own after closeAfterSeconds; in the window the player
// closes it on the overlay. A negative closeAfterSeconds waits for Close.
class SandboxAdMediation : public AdMediationService, public std::enable_shared_from_this<SandboxAdMediation> {
public:
    enum class RewardTiming { BeforeClose, AfterClose, Never };

    struct FormatOptions {
        bool fill = true;
        AdErrorCode loadError = AdErrorCode::NoFill;
        double loadLatencySeconds = 0.5;
        bool displayFails = false;
        AdErrorCode displayError = AdErrorCode::Unspecified;
        RewardTiming reward = RewardTiming::BeforeClose;
        double closeAfterSeconds = 5;
        double revenue = 0.01; // US dollars per impression
        std::string network = "AppLovin";
    };

    struct Options {
        double initLatencySeconds = 0.25;
        std::map<AdFormat, FormatOptions> formats;
    };

    struct FormatState {
        std::string adUnitId;
        bool loading = false;
        bool loaded = false;
        bool showing = false;
        bool created = false; // banner and MREC views
        bool visible = false;
        bool onScreen = false; // a view: visible with a loaded advert
        AdViewPosition position = AdViewPosition::BottomCenter;
        std::string placement;
        int loads = 0;
        int shows = 0;                // a view: the times it came on screen
        int rewards = 0;              // reward callbacks sent
        std::uint64_t generation = 0; // answers of an older load or show are dropped
    };

    explicit SandboxAdMediation(Options options);
    SandboxAdMediation() : SandboxAdMediation(Options{}) {}

    // From the settings file's "adMediation" object: {"initLatencySeconds": s,
    //   "<format>": {"fill", "error", "latencySeconds", "displayFails", "displayError",
    //   "reward": "before|after|never", "closeAfterSeconds", "revenue", "network"}}.
    // Throws std::invalid_argument naming the bad key.
    static Options OptionsFromJson(const nlohmann::json& settings);
    // Applies the knobs present in j to options; the same keys as above.
    static void ApplyFormatJson(FormatOptions& options, const nlohmann::json& j);
    static RewardTiming RewardTimingFromName(const std::string& name);

    FormatOptions& options(AdFormat format) { return options_.formats[format]; }
    const FormatState& state(AdFormat format) const { return states_.at(format); }
    bool hasUserConsent() const { return consent_; }
    bool doNotSell() const { return doNotSell_; }
    bool hasSdkKey() const { return !sdkKey_.empty(); }
    bool debuggerShown() const { return debuggerShown_; }
    // The debugger's text: one line per format with its state.
    std::string DebuggerText() const;
    nlohmann::json StateJson() const;

    // The player closes the full-screen advert of this format now; false when none is showing.
    bool Close(AdFormat format);
    // The player taps the advert.
    bool Click(AdFormat format);

    void SetHasUserConsent(bool consent) override { consent_ = consent; }
    void SetDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
    void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }
    void LoadAd(AdFormat format, const std::string& adUnitId) override;
    bool IsAdReady(AdFormat format, const std::string& adUnitId) const override;
    void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) override;
    void CreateAdView(AdFormat format, const std::string& adUnitId, AdViewPosition position) override;
    void SetBannerWidth(const std::string& adUnitId, float width) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowAdView(AdFormat format, const std::string& adUnitId) override;
    void HideAdView(AdFormat format, const std::string& adUnitId) override;
    void ShowMediationDebugger() override;

    // The full-screen test advert on the screen, or null.
    GameObject* screenObject() const { return screen_.fullScreen(); }
    GameObject* viewObject(AdFormat format) const { return screen_.view(format); }
    float bannerWidth() const { return bannerWidth_; }
    const std::map<std::string, std::string>& bannerExtras() const { return bannerExtras_; }
    Color bannerBackground() const { return bannerBackground_; }

private:
    using Answer = void (SandboxAdMediation::*)(AdFormat, std::uint64_t);
    void Post(double delay, AdFormat format, Answer answer);
    void FinishLoad(AdFormat format, std::uint64_t generation);
    void Display(AdFormat format, std::uint64_t generation);
    void TimedClose(AdFormat format, std::uint64_t generation);
    void FailDisplay(AdFormat format, AdErrorCode code);
    void Reward(AdFormat format);
    void RaiseHidden(AdFormat format);
    AdInfo InfoOf(AdFormat format) const;
    bool AnyFullScreenShowing() const;
    void RefreshView(AdFormat format);

    Options options_;
    std::map<AdFormat, FormatState> states_;
    bool consent_ = false;
    bool doNotSell_ = false;
    std::string sdkKey_;
    bool initializing_ = false;
    bool initialized_ = false;
    bool debuggerShown_ = false;
    float bannerWidth_ = 320;
    std::map<std::string, std::string> bannerExtras_;
    Color bannerBackground_{0, 0, 0, 0};
    SandboxAdScreen screen_;
};

} // namespace wt
