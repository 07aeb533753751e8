#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

class GameObject;
class ServiceTask;

// The record of remote switches: placement by placement, whether the game asks for an
// advert at all, and three numbers for the advert rhythm and the coins video. Filled by
// one fetch and one pass that copies each remote key into the field of the same name.
class RemoteConfig : public Component {
public:
    struct Switch {
        const char* key;
        std::variant<bool RemoteConfig::*, double RemoteConfig::*> field;
        double missing; // the value when a fetch succeeded without the key
    };
    // Every switch in reading order, which is also the order of the log lines.
    static const std::vector<Switch>& switches();

    static RemoteConfig* Instance() { return instance_.get(); }

    bool AppOpen = false;
    bool Banner = false;
    bool Inter_settings = false;
    bool Inter_start = false;
    bool Inter_start_engine = false;
    bool Inter_jeep_selection = false;
    bool Inter_mod_slct = false;
    bool Inter_mod_bck = false;
    bool Inter_lvl_slct = false;
    bool Inter_lvl_bck = false;
    bool Inter_lvl_complt = false;
    bool Inter_cmplt_pnLhome_restart = false;
    bool timerAD = false;
    bool Inter_pause_btn = false;
    bool rateUsRC = false;
    double Inter_timer = 0;         // seconds
    double Inter_ads_dly = 0;       // seconds
    double Rewarded_cash_Price = 0; // coins
    bool Rewarded_skip_intro = false;
    bool Rewarded_nxt_lvl = false;
    bool Rewarded_unlck_vehicle = false;
    bool Mrec_game_exit = false;
    bool Mrec_settings = false;
    bool Mrec_lvl_cmplt_pnl = false;
    bool Mrec_lvl_cpmlt_loading = false;
    bool Mrec_mode_slct = false;
    bool Pause_mrec = false;
    bool Im_mainmenu = false;
    bool im_mod_slct = false;
    bool level_1_1 = false, level_1_2 = false, level_1_3 = false, level_1_4 = false, level_1_5 = false;
    bool level_2_1 = false, level_2_2 = false, level_2_3 = false, level_2_4 = false;
    bool level_3_1 = false, level_3_2 = false, level_3_3 = false;
    bool level_4_1 = false, level_4_2 = false, level_4_3 = false, level_4_4 = false;
    bool level_5_1 = false, level_5_2 = false, level_5_3 = false;
    bool Inter_redo_btn = false;

    Ref<GameObject> rateUS;    // the rate-us panel; may be absent
    bool rateCanceled = false; // raised by the rate dialog when it closes

    void Awake() override;

    void FetchRemote();
    // The fetch with FetchComplete as its continuation; the returned task ends after it.
    std::shared_ptr<ServiceTask> FetchDataAsync();
    void FetchComplete(const ServiceTask& task);
    void FetchKeysFromRemote();
    void ShowRateUs();
    void RateUs();

    // Every switch by key, with its current value.
    nlohmann::json SwitchValues() const;

    static void Describe(TypeBuilder<RemoteConfig>& t);

private:
    void HandleFetchStatus();

    static inline Ref<RemoteConfig> instance_;
};

} // namespace wt
