/*
 * Fills the game's switches from the remote config service. One table binds each key to a member
 * and a fallback number; Describe, the key read and SwitchValues all walk it. FetchRemote starts a
 * fetch whose completion leads through FetchComplete to HandleFetchStatus, and a successful status
 * activates the values and copies them into the members. The rate-us panel is handled apart from
 * this by ShowRateUs and RateUs.
 */
#include "RemoteConfig.h"

#include <charconv>
#include <exception>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "services/BuildSettings.h"
#include "services/RemoteConfigService.h"
#include "services/Services.h"

namespace wt {
namespace {

using R = RemoteConfig;

// to_chars gives the shortest text that reads back as the same double, so 120 logs as "120" and
// 100000 as "1e+05".
std::string NumberText(double value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::to_string(value);
}

RemoteConfigService& Service() { return Services::Get<RemoteConfigService>(); }

} // namespace

// Built once, on the first call. The third value of a row is what the member gets when the service
// lacks the key. A new row is at once described, read and dumped.
const std::vector<RemoteConfig::Switch>& RemoteConfig::switches() {
    static const std::vector<Switch> table{
        {"AppOpen", &R::AppOpen, 0},
        {"Banner", &R::Banner, 0},
        {"Inter_settings", &R::Inter_settings, 0},
        {"Inter_start", &R::Inter_start, 0},
        {"Inter_start_engine", &R::Inter_start_engine, 0},
        {"Inter_jeep_selection", &R::Inter_jeep_selection, 0},
        {"Inter_mod_slct", &R::Inter_mod_slct, 0},
        {"Inter_mod_bck", &R::Inter_mod_bck, 0},
        {"Inter_lvl_slct", &R::Inter_lvl_slct, 0},
        {"Inter_lvl_bck", &R::Inter_lvl_bck, 0},
        {"Inter_lvl_complt", &R::Inter_lvl_complt, 0},
        {"Inter_cmplt_pnLhome_restart", &R::Inter_cmplt_pnLhome_restart, 0},
        {"timerAD", &R::timerAD, 0},
        {"Inter_pause_btn", &R::Inter_pause_btn, 0},
        {"rateUsRC", &R::rateUsRC, 1},
        {"Inter_timer", &R::Inter_timer, 120},
        {"Inter_ads_dly", &R::Inter_ads_dly, 20},
        {"Rewarded_cash_Price", &R::Rewarded_cash_Price, 500},
        {"Rewarded_skip_intro", &R::Rewarded_skip_intro, 0},
        {"Rewarded_nxt_lvl", &R::Rewarded_nxt_lvl, 0},
        {"Rewarded_unlck_vehicle", &R::Rewarded_unlck_vehicle, 0},
        {"Mrec_game_exit", &R::Mrec_game_exit, 0},
        {"Mrec_settings", &R::Mrec_settings, 0},
        {"Mrec_lvl_cmplt_pnl", &R::Mrec_lvl_cmplt_pnl, 0},
        {"Mrec_lvl_cpmlt_loading", &R::Mrec_lvl_cpmlt_loading, 0},
        {"Mrec_mode_slct", &R::Mrec_mode_slct, 0},
        {"Pause_mrec", &R::Pause_mrec, 0},
        {"Im_mainmenu", &R::Im_mainmenu, 0},
        {"im_mod_slct", &R::im_mod_slct, 0},
        {"level_1_1", &R::level_1_1, 0},
        {"level_1_2", &R::level_1_2, 0},
        {"level_1_3", &R::level_1_3, 0},
        {"level_1_4", &R::level_1_4, 0},
        {"level_1_5", &R::level_1_5, 0},
        {"level_2_1", &R::level_2_1, 0},
        {"level_2_2", &R::level_2_2, 0},
        {"level_2_3", &R::level_2_3, 0},
        {"level_2_4", &R::level_2_4, 0},
        {"level_3_1", &R::level_3_1, 0},
        {"level_3_2", &R::level_3_2, 0},
        {"level_3_3", &R::level_3_3, 0},
        {"level_4_1", &R::level_4_1, 0},
        {"level_4_2", &R::level_4_2, 0},
        {"level_4_3", &R::level_4_3, 0},
        {"level_4_4", &R::level_4_4, 0},
        {"level_5_1", &R::level_5_1, 0},
        {"level_5_2", &R::level_5_2, 0},
        {"level_5_3", &R::level_5_3, 0},
        {"Inter_redo_btn", &R::Inter_redo_btn, 0},
    };
    return table;
}

void RemoteConfig::Describe(TypeBuilder<RemoteConfig>& t) {
    // The switches come from the one table, so that content, driver and the read agree.
    for (const Switch& s : switches()) std::visit([&](auto member) { t.Field(s.key, member); }, s.field);
    // These two have no row in the table, so reading the remote keys leaves them alone.
    t.Field("rateUS", &R::rateUS);
    t.Field("rateCanceled", &R::rateCanceled);
    t.Method("FetchRemote", &R::FetchRemote);
    t.Method("FetchKeysFromRemote", &R::FetchKeysFromRemote);
    t.Method("ShowRateUs", &R::ShowRateUs);
    t.Method("RateUs", &R::RateUs);
}

void RemoteConfig::Awake() {
    // The first component to awake becomes the instance; a later one does not replace it.
    if (!instance_) instance_ = this;
}

// Drops the task; a caller that needs to follow the fetch uses FetchDataAsync.
void RemoteConfig::FetchRemote() { FetchDataAsync(); }

std::shared_ptr<ServiceTask> RemoteConfig::FetchDataAsync() {
    return Service().FetchFor(this, &RemoteConfig::FetchComplete);
}

void RemoteConfig::FetchComplete(const ServiceTask& task) {
    // The callback captures this, so the component must still be alive whenever it runs.
    RemoteConfigService::CompleteFetch(task, [this] { HandleFetchStatus(); });
}

void RemoteConfig::HandleFetchStatus() {
    RemoteConfigService& service = Service();
    const ConfigInfo info = service.info();
    // With any other status the members keep the values they had.
    if (info.lastFetchStatus != LastFetchStatus::Success) {
        RemoteConfigService::LogUnsuccessfulFetch(info);
        return;
    }
    // Activation must come first, since FetchKeysFromRemote reads whatever the service holds at
    // that moment.
    service.ActivateAndReport();
    FetchKeysFromRemote();
}

void RemoteConfig::FetchKeysFromRemote() {
    try {
        // One local map serves the whole pass. An exception ends the loop and is logged: rows
        // already handled keep their new values, the rest their old ones.
        const std::map<std::string, ConfigValue> values = Service().GetAll();
        for (const Switch& s : switches()) {
            auto it = values.find(s.key);
            if (it == values.end()) {
                Debug::Log(std::string("RemoteRC_") + s.key + " Key Doen't exists");
                std::visit(
                    [&](auto member) {
                        using Value = std::remove_cvref_t<decltype(this->*member)>;
                        // The fallback is cast to the member's own type: 1 becomes true in a bool
                        // and 1.0 in a double.
                        this->*member = static_cast<Value>(s.missing);
                    },
                    s.field);
                continue;
            }
            std::string text;
            if (auto* flag = std::get_if<bool R::*>(&s.field)) {
                this->** flag = it->second.BooleanValue();
                text = this->**flag ? "True" : "False";
            } else {
                auto number = std::get<double R::*>(s.field);
                // Numbers are fetched as whole numbers and then widened to double, which is exact
                // up to 2^53.
                this->*number = static_cast<double>(it->second.LongValue());
                text = NumberText(this->*number);
            }
            Debug::Log(std::string("RemoteRC_") + s.key + " " + text);
        }
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    }
}

void RemoteConfig::ShowRateUs() {
    // The panel reference may be unset; the log line is written either way.
    if (rateUS) rateUS->SetActive(true);
    Debug::Log("Rate Us");
}

void RemoteConfig::RateUs() {
    const BuildSettings& settings = Services::Get<BuildSettings>();
    // The two settings are joined with nothing between them, so the prefix must already end with
    // any separator the link needs.
    Application::OpenURL(settings.GetString("storeLinkPrefix") + settings.GetString("applicationIdentifier"));
    if (rateUS) rateUS->SetActive(false);
}

// Gives the members' current values, whether fetched, fallback or authored. Keys come out sorted
// by name, not in table order, because nlohmann::json keeps its objects sorted.
nlohmann::json RemoteConfig::SwitchValues() const {
    nlohmann::json out = nlohmann::json::object();
    for (const Switch& s : switches()) std::visit([&](auto member) { out[s.key] = this->*member; }, s.field);
    return out;
}

} // namespace wt
