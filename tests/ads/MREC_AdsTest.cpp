/*
 * Opens and closes panels that carry the component, and checks when they ask for an MRec and that
 * closing them hides it. Requests are counted by an exact log line, while visibility comes from
 * the advert SDK's state. A table pairs each panel flag with its remote switch, so one loop can
 * test them all.
 */
#include "ads/MREC_Ads.h"

#include <gtest/gtest.h>

#include "ScreenAdsWorld.h"

namespace wt {
namespace {

using MrecPanelTest = ScreenAdsWorld;
// Logged compares whole lines, so the trailing space has to match too.
constexpr const char* kShowing = "$$Tag: Showing MRec ";

struct Pair {
    const char* what;
    // Both fields are pointers to members: remote->*p.remoteSwitch picks the switch on the live
    // object, so a new panel needs only a new row.
    bool RemoteConfig::*remoteSwitch;
    bool MREC_Ads::*flag;
};
const Pair kPairs[] = {
    {"pause", &RemoteConfig::Pause_mrec, &MREC_Ads::isPause},
    {"exit", &RemoteConfig::Mrec_game_exit, &MREC_Ads::isExit},
    {"settings", &RemoteConfig::Mrec_settings, &MREC_Ads::isSetting},
    {"mode select", &RemoteConfig::Mrec_mode_slct, &MREC_Ads::isModeSelect},
    {"level complete", &RemoteConfig::Mrec_lvl_cmplt_pnl, &MREC_Ads::isComplete},
};

TEST_F(MrecPanelTest, EachFlagAsksOnlyUnderItsOwnSwitch) {
    StartPlacements();
    GameObject* panel = MakeObject("Panel");
    auto* mrec = panel->AddComponent<MREC_Ads>();
    panel->SetActive(false);
    for (const Pair& p : kPairs) {
        SCOPED_TRACE(p.what);
        mrec->*p.flag = true;
        // Turns on every switch but the tested one. For "pause" the other four are on, so a flag
        // reading the wrong switch would ask here.
        for (const Pair& other : kPairs) remote->*other.remoteSwitch = &other != &p;
        ClearLog();
        panel->SetActive(true);
        EXPECT_EQ(Logged(kShowing), 0) << "asked under another panel's switch";
        panel->SetActive(false);
        // The panel is closed at this point, so the new switch value is met by a fresh activation.
        remote->*p.remoteSwitch = true;
        panel->SetActive(true);
        EXPECT_EQ(Logged(kShowing), 1);
        EXPECT_TRUE(sdk->state(AdFormat::MRec).visible);
        panel->SetActive(false);
        EXPECT_FALSE(sdk->state(AdFormat::MRec).visible);
        // The component is reused, and a flag left on would ask in the next round, where its
        // switch is on.
        mrec->*p.flag = false;
    }
}

TEST_F(MrecPanelTest, AClosingPanelHidesTheMrecEvenWhenItsSwitchIsOff) {
    StartPlacements();
    remote->Pause_mrec = false;
    // Shown through the service directly, so the hiding cannot depend on the panel having asked
    // for it.
    placements->ShowBannerAd(AdsManager::BannerAdTypes::NATIVE); // left up by another screen
    ASSERT_TRUE(sdk->state(AdFormat::MRec).visible);
    GameObject* pause = MakeObject("PausePanel");
    pause->SetActive(false);
    pause->AddComponent<MREC_Ads>()->isPause = true;
    ClearLog();
    pause->SetActive(true);
    EXPECT_EQ(Logged(kShowing), 0);
    pause->SetActive(false);
    EXPECT_FALSE(sdk->state(AdFormat::MRec).visible);
}

TEST_F(MrecPanelTest, LoadingFlagsNeverAskAndSeveralFlagsAskOnceEach) {
    StartPlacements();
    // With every switch on, silence from the loading panel can only come from its flags.
    for (const Pair& p : kPairs) remote->*p.remoteSwitch = true;
    GameObject* loading = MakeObject("Loading");
    loading->SetActive(false);
    auto* onlyLoading = loading->AddComponent<MREC_Ads>();
    onlyLoading->isLoadingGame = onlyLoading->isLoadingMenu = onlyLoading->isRestartGame = true;
    GameObject* both = MakeObject("ExitSettings");
    both->SetActive(false);
    auto* twoFlags = both->AddComponent<MREC_Ads>();
    twoFlags->isExit = twoFlags->isSetting = true;
    ClearLog();
    loading->SetActive(true);
    EXPECT_EQ(Logged(kShowing), 0);
    both->SetActive(true);
    // The log was at 0 after the loading panel, so both requests belong to this one: exit and
    // settings ask separately.
    EXPECT_EQ(Logged(kShowing), 2);
}

} // namespace
} // namespace wt
