#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../services/ServicesFixture.h"
#include "ads/AdController.h"
#include "ads/AdPlacementListener.h"
#include "config/RemoteConfig.h"
#include "services/BuildSettings.h"
#include "services/SandboxAdMediation.h"
#include "services/SandboxNativeAlert.h"

namespace wt {

// Records the order of reward notifications across the controller and the placement service.
class PlacementProbe : public AdPlacementListener {
public:
    std::vector<std::string>* trace = nullptr;
    void GiveReward() override { trace->push_back("GiveReward"); }
    void AfterInterstial() override { trace->push_back("AfterInterstial"); }
    void SetDelegateToNull_AtNoReward() override { trace->push_back("SetDelegateToNull_AtNoReward"); }
};

// A world with the ad sandbox, the alert sandbox and the build settings installed, and a
// helper that starts a controller next to a RemoteConfig as the first scene does.
class AdsWorld : public ServicesWorld {
protected:
    static constexpr const char* kKey =
        "SECRETKEY-abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-0123456789abcd";

    AdsWorld() {
        settings = {{"sdkKey", kKey},
                    {"interstitialAdUnitId", "00000000000000a1"},
                    {"rewardedAdUnitId", "00000000000000a2"},
                    {"bannerAdUnitId", "00000000000000a3"},
                    {"mrecAdUnitId", "00000000000000a4"},
                    {"appOpenAdUnitId", "00000000000000a5"}};
        Services::Install<BuildSettings>(std::make_shared<BuildSettings>([this](std::string_view key) {
            auto it = settings.find(std::string(key));
            return it == settings.end() ? std::string() : it->second;
        }));
        SandboxAdMediation::Options o;
        o.initLatencySeconds = 0.25;
        for (AdFormat f : kAllAdFormats) o.formats[f].loadLatencySeconds = 0.2;
        sdk = std::make_shared<SandboxAdMediation>(o);
        Services::Install<AdMediationService>(sdk);
        alerts = std::make_shared<SandboxNativeAlert>();
        Services::Install<NativeAlertService>(alerts);
        ClearEvents();
        probe.trace = &trace;
    }
    ~AdsWorld() override { ClearEvents(); }

    static void ClearEvents() {
        AdController::gaveRewardMethod.Clear();
        AdController::cancelRewardedAdMethod.Clear();
        AdController::noRewardedVideoMethod.Clear();
        AdController::reviewDialogMethod.Clear();
        AdController::updateGameSoundMethod.Clear();
        AdController::sdkInitializationAddition.Clear();
        AdController::onRemoteConfigSuccess.Clear();
    }

    // Creates the switches and the controller and starts it.
    AdController* Begin(bool appOpen = true, bool banner = true) {
        remote = MakeObjectWith<RemoteConfig>("RemoteConfig");
        remote->AppOpen = appOpen;
        remote->Banner = banner;
        ads = MakeObjectWith<AdController>("AdController");
        ads->SetPlacementListener(&probe, nullptr);
        ads->StartAdController();
        return ads;
    }
    // Begin, then past the SDK's start, the first loads and the interstitial spacing.
    AdController* Start(bool appOpen = true, bool banner = true) {
        Begin(appOpen, banner);
        StepSeconds(2);
        return ads;
    }
    // A fresh sandbox SDK, as a new process would have.
    void NewSdk(SandboxAdMediation::Options o = {}) {
        sdk = std::make_shared<SandboxAdMediation>(std::move(o));
        Services::Install<AdMediationService>(sdk);
    }

    int Loads(AdFormat f) const { return sdk->state(f).loads; }

    std::map<std::string, std::string> settings;
    std::shared_ptr<SandboxAdMediation> sdk;
    std::shared_ptr<SandboxNativeAlert> alerts;
    RemoteConfig* remote = nullptr;
    AdController* ads = nullptr;
    std::vector<std::string> trace;
    PlacementProbe probe;
};

} // namespace wt
