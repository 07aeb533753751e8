/*
 * Shows the native banner when a panel opens and hides it when the panel closes. OnEnable()
 * matches the panel's authored flags against the remote switches, and both methods go through
 * AdsManager, doing nothing if there is none.
 */
#include "MREC_Ads.h"

#include <utility>

#include "AdsManager.h"
#include "config/RemoteConfig.h"

namespace wt {

void MREC_Ads::OnEnable() {
    RemoteConfig* remote = RemoteConfig::Instance();
    AdsManager* ads = AdsManager::Instance();
    if (!remote || !ads) return;
    // Holds member pointers, not values, so one static table serves all panels and the switches
    // are read afresh at each opening.
    static const std::pair<bool RemoteConfig::*, bool MREC_Ads::*> kPairs[] = {
        {&RemoteConfig::Pause_mrec, &MREC_Ads::isPause},
        {&RemoteConfig::Mrec_game_exit, &MREC_Ads::isExit},
        {&RemoteConfig::Mrec_settings, &MREC_Ads::isSetting},
        {&RemoteConfig::Mrec_mode_slct, &MREC_Ads::isModeSelect},
        {&RemoteConfig::Mrec_lvl_cmplt_pnl, &MREC_Ads::isComplete},
    };
    for (const auto& [remoteSwitch, flag] : kPairs)
        if (remote->*remoteSwitch && this->*flag) ads->ShowBannerAd(AdsManager::BannerAdTypes::NATIVE);
}

void MREC_Ads::OnDisable() {
    // Sent whatever the flags and switches say, so a panel that asked for nothing still asks for
    // the banner to be hidden.
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBannerAd(AdsManager::BannerAdTypes::NATIVE);
}

void MREC_Ads::Describe(TypeBuilder<MREC_Ads>& t) {
    t.Field("isPause", &MREC_Ads::isPause);
    t.Field("isComplete", &MREC_Ads::isComplete);
    t.Field("isExit", &MREC_Ads::isExit);
    t.Field("isSetting", &MREC_Ads::isSetting);
    t.Field("isModeSelect", &MREC_Ads::isModeSelect);
    t.Field("isLoadingGame", &MREC_Ads::isLoadingGame);
    t.Field("isLoadingMenu", &MREC_Ads::isLoadingMenu);
    t.Field("isRestartGame", &MREC_Ads::isRestartGame);
}

} // namespace wt
