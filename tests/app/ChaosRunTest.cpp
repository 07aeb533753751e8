// A whole story over a few launches while the ad, store, remote-config and network sandboxes
// answer at random from a fixed seed. Each launch a player first spends a while in the menu
// watching cash videos and buying coin packs, then the driver's autopilot takes over and plays,
// while the player still presses the rewarded controls: the story keeps progressing, and every
// coin paid is owed exactly once.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "CoinLedger.h"
#include "ProgramFixture.h"
#include "ProgramRun.h"

namespace wt::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kLevels = 5;
constexpr int kCashReward = 777;      // the cash video's amount in every successful fetch
constexpr int kBonusCoins = 200;      // the level-complete screen's bonus on top of the level's coins
constexpr double kStallSeconds = 900; // unscaled game seconds allowed between two completed levels
constexpr std::size_t kRecent = 40;   // chaos actions shown with a fault

const char* const kFullScreen[] = {"interstitial", "rewarded", "appopen"};
const char* const kFormats[] = {"interstitial", "rewarded", "appopen", "banner", "mrec"};
const char* const kLoadErrors[] = {"NoFill", "AdLoadFailed", "NetworkError", "NetworkTimeout", "NoNetwork"};
const char* const kSkips[] = {"ModeSelectCutScene/FadeCanvas/Skip",   "Gameplay/Level_0/Opening/Skip/Button",
                              "Gameplay/Level_0/Girl/Skip/Button",    "Gameplay/Level_1/Opening/Skip/Button",
                              "Gameplay/Level_2/Opening/Skip/Button", "Gameplay/Level_3/Opening/Skip/Button",
                              "Gameplay/Level_4/Opening/Skip/Button", "Gameplay/Level_4/Memories/Skip/Button"};
// The screens of the menu that pay coins: the button that opens one and a paying button on it
// (the shop's coin pack is drawn at each press).
const std::pair<const char*, const char*> kCashScreens[] = {
    {"Menu/MenuCanvas/MainMenu/Earn", "Menu/MenuCanvas/FreeCoins/WatchForCoins"},
    {"Menu/MenuCanvas/MainMenu/Garage", "Menu/MenuCanvas/Garage/EarnCoins"},
    {"Menu/MenuCanvas/MainMenu/Shop", "Menu/MenuCanvas/Shop/Coins1000"}};
const char* const kCashBacks[] = {"Menu/MenuCanvas/FreeCoins/Back", "Menu/MenuCanvas/Garage/Back",
                                  "Menu/MenuCanvas/Shop/Back"};
constexpr int kShop = 2;
const std::map<std::string, int> kCoinPacks = {{"com.example.wildtrail.coins1000", 1000},
                                               {"com.example.wildtrail.coins5000", 5000},
                                               {"com.example.wildtrail.coins20000", 20000}};
const char* const kPurchaseOutcomes[] = {"success",         "success",       "pending",
                                         "PaymentDeclined", "UserCancelled", "ProductUnavailable"};
const char* const kStoreStarts[] = {"success", "success", "success", "PurchasingUnavailable", "NoProductsAvailable"};
const std::string kCashPlacement = "Rewarded_cash_Price";
const char* const kLevelSelectionBack = "Menu/MenuCanvas/LevelSelection/Back";
const char* const kModeSelectionBack = "Menu/MenuCanvas/ModeSelection/Back";

// What one look at the running game shows.
struct Look {
    double time = 0; // unscaled game seconds
    int cash = 0;
    json sdk; // the ad sandbox's state
    int alerts = 0;
    bool inMenu = false, mainMenu = false;
    int cashPrice = 0;          // the cash video's amount in force, read when a reward came
    std::vector<int> completed; // levels (0-based) whose completion was recorded since the last look
    std::vector<int> packs;     // coins of the packs whose purchase was recorded since the last look
    bool purchaseDialog = false;

    // A number or flag of the sandbox's state for one format (0 or false when it is not there).
    template <class T>
    T Sdk(const char* format, const char* key, T otherwise) const {
        if (!sdk.is_object() || !sdk.contains(format) || !sdk[format].is_object()) return otherwise;
        return sdk[format].value(key, otherwise);
    }
    bool Showing(const char* format) const { return Sdk(format, "showing", false); }
    bool AnyFullScreen() const {
        for (const char* f : kFullScreen)
            if (Showing(f)) return true;
        return false;
    }
};

class ChaosRunTest : public ProgramFixture, public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        ::signal(SIGPIPE, SIG_IGN); // a game that ended on its own must not take the test with it
        std::ifstream gameplay(fs::path(WT_SOURCE_ASSETS) / "Scenes" / "Gameplay.json");
        FindLevelCoins(json::parse(gameplay));
        ASSERT_EQ(levelCoins_.size(), static_cast<std::size_t>(kLevels));
    }

    void FindLevelCoins(const json& node) {
        if (node.is_object() && node.contains("type") && node["type"] == "LevelComplete")
            levelCoins_ = node["levelCoins"].get<std::vector<int>>();
        if (node.is_structured())
            for (const json& child : node) FindLevelCoins(child);
    }

    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    bool Chance(double p) { return Uniform(0, 1) < p; }
    template <class T, std::size_t N>
    const T& Pick(const T (&items)[N]) {
        return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random_)];
    }

    // Remote switches at random; the cash amount stays known.
    json RemoteValues() {
        json values = {{"Rewarded_cash_Price", kCashReward}, {"Inter_ads_dly", static_cast<int>(Uniform(0, 30))}};
        for (const char* key : {"Inter_start", "Inter_start_engine", "Inter_jeep_selection", "Inter_mod_slct",
                                "Inter_lvl_slct", "Inter_lvl_complt", "Inter_pause_btn", "Inter_redo_btn", "AppOpen",
                                "Banner", "timerAD", "rateUsRC", "Rewarded_skip_intro", "Rewarded_nxt_lvl"})
            values[key] = Chance(0.6);
        return values;
    }

    json FormatKnobs(const std::string& format) {
        json knobs = {{"fill", Chance(0.85)},
                      {"error", Pick(kLoadErrors)},
                      {"latencySeconds", Uniform(0, 6)},
                      {"displayFails", Chance(0.1)},
                      {"closeAfterSeconds", Chance(0.2) ? json(nullptr) : json(Uniform(0.3, 5))}};
        if (format == "rewarded") knobs["reward"] = Chance(0.5) ? "before" : Chance(0.5) ? "after" : "never";
        return knobs;
    }

    // The shipped settings with this launch's sandboxes: remote answers, fetch latency, ad knobs.
    fs::path Settings(int launch) {
        std::ifstream in(fs::path(WT_SOURCE_ASSETS) / "settings.default.json");
        json s = json::parse(in);
        json& remote = s["remoteConfig"];
        remote["values"].update(RemoteValues());
        remote["latencySeconds"] = Uniform(0, 8);
        remote["outcome"] = Chance(0.6) ? "success" : Chance(0.6) ? "failure" : "pending";
        for (const char* f : kFormats) s["adMediation"][f] = FormatKnobs(f);
        s["store"]["initialization"] = Pick(kStoreStarts);
        s["store"]["latencySeconds"] = Uniform(0, 3);
        rewardTiming_ = s["adMediation"]["rewarded"]["reward"];
        const fs::path file = dir_ / ("settings-" + std::to_string(launch) + ".json");
        std::ofstream(file) << s.dump();
        return file;
    }

    json Ask(ChildProcess& game, const json& command) {
        const std::string line = game.Ask(command.dump());
        if (line.empty()) {
            ended_ = true;
            return json::object();
        }
        return json::parse(line, nullptr, false);
    }
    // A chaos action, remembered to be shown with a fault.
    json Act(ChildProcess& game, const json& command) {
        const std::string what =
            command.value("cmd", "") + (command.contains("path") ? " " + command["path"].get<std::string>() : "");
        recent_.push_back(std::to_string(look_.time).substr(0, 7) + " " + command.dump());
        if (recent_.size() > kRecent) recent_.pop_front();
        const json answer = Ask(game, command);
        ++tally_[(answer.value("ok", false) ? "" : "refused ") + what];
        return answer;
    }

    Look Observe(ChildProcess& game, double seconds) {
        Look look;
        look.time = Ask(game, Advance(seconds)).value("unscaledTime", look_.time);
        look.sdk = Ask(game, Cmd("ads.state")).value("sdk", json::object());
        look.cash = Ask(game, Cmd("prefs.get", {{"key", "TotalCash"}, {"type", "int"}})).value("value", 0);
        look.alerts = static_cast<int>(Ask(game, Cmd("alerts")).value("alerts", json::array()).size());
        look.purchaseDialog =
            !Ask(game, Cmd("store.state")).value("store", json::object()).value("dialog", json()).is_null();
        look.inMenu = Active(game, "Menu/MenuCanvas");
        look.mainMenu = look.inMenu && Active(game, "Menu/MenuCanvas/MainMenu");
        if (look.Sdk("rewarded", "rewards", 0) > look_.Sdk("rewarded", "rewards", 0)) {
            const json remote = Ask(game, Cmd("switches")).value("remoteConfig", json::object());
            look.cashPrice = remote.value("Rewarded_cash_Price", 0);
        }
        const json events = Ask(game, Cmd("events", {{"since", eventMark_}}));
        eventMark_ = events.value("next", eventMark_);
        static const std::regex completion("Level_([0-9]+)_Complete");
        std::smatch level;
        for (const json& e : events.value("events", json::array())) {
            const std::string name = e.value("name", "");
            if (std::regex_match(name, level, completion)) look.completed.push_back(std::stoi(level[1]) - 1);
            if (name == "IAP_Purchase" && e.value("service", "") == "analytics_backend")
                look.packs.push_back(PackCoins(e.value("parameters", json::array())));
        }
        return look;
    }

    // The coins of the pack an IAP_Purchase event names; 0 for anything else.
    static int PackCoins(const json& parameters) {
        for (const json& p : parameters)
            if (p.is_array() && p.size() == 2 && p[0] == "item_id" && p[1].is_string())
                if (auto pack = kCoinPacks.find(p[1].get<std::string>()); pack != kCoinPacks.end()) return pack->second;
        return 0;
    }

    // The world: advert knobs, remote answers, the network, the app going to the back.
    void Stir(ChildProcess& game) {
        if (Chance(0.2)) {
            const std::string format = Pick(kFormats);
            json knobs = FormatKnobs(format);
            // A reward is decided when its advert closes: the timing stays put while one shows.
            if (format == "rewarded" && look_.Showing("rewarded")) knobs.erase("reward");
            if (knobs.contains("reward")) rewardTiming_ = knobs["reward"];
            knobs["format"] = format;
            Act(game, Cmd("ads.set", knobs));
        }
        if (Chance(0.02)) {
            const char* outcome = Chance(0.5) ? "success" : Chance(0.5) ? "failure" : "pending";
            Act(game, Cmd("remote.outcome", {{"outcome", outcome}, {"reason", Chance(0.5) ? "throttled" : "error"}}));
            Act(game, Cmd("remote.set", {{"values", RemoteValues()}}));
        }
        if (online_ && Chance(0.03)) {
            online_ = false;
            backOnlineAt_ = look_.time + Uniform(1, 10);
            Act(game, Cmd("network", {{"reachability", "none"}}));
        } else if (!online_ && look_.time >= backOnlineAt_) {
            online_ = true;
            Act(game, Cmd("network", {{"reachability", Chance(0.5) ? "lan" : "carrier"}}));
        }
        if (Chance(0.01)) Act(game, Cmd("store.set", {{"pending", Chance(0.7) ? "complete" : "fail"}}));
        if (Chance(0.01)) {
            Act(game, Cmd("app.pause"));
            Ask(game, Advance(Uniform(0.1, 3)));
            Act(game, Cmd("app.resume"));
        }
        for (const char* f : kFullScreen)
            if (look_.Showing(f) && Chance(0.35)) Act(game, Cmd("ads.close", {{"format", f}}));
    }

    // The player: answers alerts once online, presses rewarded skips, visits the menu's cash videos.
    void Play(ChildProcess& game) {
        if (look_.alerts > 0 && online_ && Chance(0.5)) Act(game, Cmd("alert.dismiss"));
        // The store's dialog is answered at once: left open, the autopilot cancels it.
        if (look_.purchaseDialog) Act(game, Cmd("store.set", {{"answer", Chance(0.75) ? "confirm" : "cancel"}}));
        if (look_.AnyFullScreen() || look_.alerts > 0) return;
        if (Chance(0.3)) PressASkip(game);
        if (look_.inMenu) VisitCashScreens(game);
    }

    // Opens a screen with a cash video now and then, watches it a few times and goes back; a
    // screen may open late (after the menu's advert screen) or not at all (the menu's opening
    // shows the main screen again), and the autopilot takes its way back after a look.
    void VisitCashScreens(ChildProcess& game) {
        int shown = -1;
        for (int i = 0; i < 3 && shown < 0; ++i)
            if (Active(game, kCashScreens[i].second)) shown = i;
        if (shown >= 0) {
            if (cashScreen_ != shown) { // opened by a press the menu answered late
                cashScreen_ = shown;
                pressesLeft_ = std::uniform_int_distribution<int>(1, 4)(random_);
                nextPressAt_ = 0;
            }
            if (pressesLeft_ == 0) {
                Act(game, Click(kCashBacks[shown]));
            } else if (look_.time >= nextPressAt_) {
                --pressesLeft_;
                nextPressAt_ = look_.time + Uniform(0, 1.5); // sometimes before the next advert has loaded
                if (shown == kShop) {
                    Act(game, Cmd("store.set", {{"purchase", Pick(kPurchaseOutcomes)}}));
                    const char* packs[] = {"Menu/MenuCanvas/Shop/Coins1000", "Menu/MenuCanvas/Shop/Coins5000",
                                           "Menu/MenuCanvas/Shop/Coins20000"};
                    Act(game, Click(Pick(packs)));
                } else {
                    Act(game, Click(kCashScreens[shown].second));
                }
            }
            return;
        }
        if (cashScreen_ >= 0 && look_.mainMenu && look_.time - visitAt_ > 4) cashScreen_ = -1;
        if (cashScreen_ < 0 && !look_.mainMenu && visits_ < 8) WalkBackToTheMainMenu(game);
        if (cashScreen_ < 0 && look_.mainMenu && visits_ < 8 && Chance(0.8)) {
            cashScreen_ = std::uniform_int_distribution<int>(0, 2)(random_);
            pressesLeft_ = std::uniform_int_distribution<int>(1, 4)(random_);
            visitAt_ = look_.time;
            nextPressAt_ = 0;
            ++visits_;
            Act(game, Click(kCashScreens[cashScreen_].first));
        }
    }

    // Back from level selection, where the menu opens after a level, and on from mode selection.
    void WalkBackToTheMainMenu(ChildProcess& game) {
        if (Active(game, kModeSelectionBack)) {
            if (walkingBack_) Act(game, Click(kModeSelectionBack));
        } else if (Active(game, kLevelSelectionBack)) {
            walkingBack_ = Chance(0.5);
            if (walkingBack_) Act(game, Click(kLevelSelectionBack));
        }
    }

    bool Active(ChildProcess& game, const char* path) {
        return Ask(game, Cmd("find", {{"path", path}})).value("activeInHierarchy", false);
    }

    // The rewarded skip of whatever cutscene or encounter shows one now.
    void PressASkip(ChildProcess& game) {
        for (const char* skip : kSkips)
            if (Active(game, skip)) {
                Act(game, Click(skip));
                return;
            }
    }

    // What the new look owes and what it paid: one coin credit per reward callback and level completed.
    void Account(const Look& look) {
        if (look.Sdk("rewarded", "shows", 0) > look_.Sdk("rewarded", "shows", 0)) showTiming_ = rewardTiming_;
        for (const char* f : kFullScreen)
            tally_[std::string(f) + " shown"] += look.Sdk(f, "shows", 0) - look_.Sdk(f, "shows", 0);
        const int rewards = look.Sdk("rewarded", "rewards", 0) - look_.Sdk("rewarded", "rewards", 0);
        tally_["rewards " + look.Sdk("rewarded", "placement", std::string())] += rewards;
        EXPECT_LE(rewards, 1) << "one rewarded advert at a time, one reward callback each";
        // A failed first fetch leaves the amount at nothing, and nothing cannot be told from no pay.
        if (rewards > 0 && look.Sdk("rewarded", "placement", std::string()) == kCashPlacement && look.cashPrice > 0)
            ledger_.Owe(look.cashPrice, "cash video reward at " + std::to_string(look.time), showTiming_ == "before",
                        false);
        for (int coins : look.packs) {
            EXPECT_GT(coins, 0) << "a purchase of no coin pack was recorded";
            ledger_.Owe(coins, "coin pack of " + std::to_string(coins) + " at " + std::to_string(look.time), true,
                        false);
            ++tally_["coin packs bought"];
        }
        for (int level : look.completed) {
            ASSERT_GE(level, 0);
            ASSERT_LT(level, kLevels);
            const std::string why = "level " + std::to_string(level + 1) + " payout";
            ledger_.Owe(levelCoins_[level] + kBonusCoins, why, false, true);
            ++completed_;
            lastProgress_ = look.time;
        }
        const std::string claim = ledger_.Claim(look.cash - look_.cash);
        EXPECT_EQ(claim, "");
        const std::string settle = ledger_.Settle();
        EXPECT_EQ(settle, "");
        EXPECT_LE(look.time - lastProgress_, kStallSeconds) << "no level completed in " << kStallSeconds << " s";
        if (!claim.empty() || !settle.empty() || look.time - lastProgress_ > kStallSeconds) failed_ = true;
    }

    // One launch from the first level not completed: it ends once `target` levels are completed
    // and paid, or when the autopilot has played the last level.
    void Launch(int launch, int target) {
        const fs::path errors = dir_ / ("err-" + std::to_string(launch) + ".txt");
        ChildProcess game({WILDTRAIL_BIN, "--headless", "--driver", "--seed", std::to_string(seed_ + launch),
                           "--settings", Settings(launch).string(), "--data-dir", (dir_ / "data").string()},
                          errors.string());
        ASSERT_TRUE(game.started());
        ended_ = false;
        online_ = true;
        cashScreen_ = -1;
        visits_ = 0;
        eventMark_ = 0;
        const int cashBefore = look_.cash;
        look_ = Observe(game, 0);
        ASSERT_EQ(look_.cash, cashBefore) << "coins changed between launches";
        lastProgress_ = look_.time;
        // The player's own time in the menu, watching cash videos and buying, before the
        // autopilot takes over from wherever that left the game.
        const double handOver = look_.time + Uniform(20, 90);
        bool handedOver = false;
        while (!ended_ && !failed_ && !(completed_ >= target && ledger_.empty() && !look_.AnyFullScreen())) {
            if (!handedOver && look_.time >= handOver) {
                handedOver = true;
                const json answer = Act(game, Cmd("autoplay", {{"levels", std::to_string(completed_) + "-4"}}));
                EXPECT_TRUE(answer.value("ok", false)) << answer;
            }
            Stir(game);
            Play(game);
            // The autopilot leaves a menu screen half a second after it shows: the player looks often there.
            Look look = Observe(game, look_.inMenu ? 0.1 : Uniform(0.1, 1));
            if (ended_) break;
            Account(look);
            look_ = std::move(look);
        }
        if (failed_) {
            Report(game);
            game.Kill();
            return;
        }
        ASSERT_FALSE(ended_) << "launch " << launch << " ended by itself\n" << Read(errors.filename());
        const json autopilot = Ask(game, Cmd("autoplay.state"));
        EXPECT_EQ(autopilot.value("failure", "?"), "") << autopilot;
        Ask(game, Cmd("quit"));
        const int status = game.Wait();
        const std::string summary = Read(errors.filename());
        ++launches_;
        if (!WIFEXITED(status) && TracerCrashed(summary)) {
            std::printf("launch %d: LeakSanitizer's tracer crashed at exit, no leak report\n", launch);
            return;
        }
        ASSERT_TRUE(WIFEXITED(status)) << "launch " << launch << " ended by signal " << WTERMSIG(status) << "\n"
                                       << summary;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "launch " << launch << "\n" << summary;
    }

    // The leak checker's own stop-the-world tracer now and then crashes as a process exits; that
    // is a failure of the checker, not a leak report (those still fail the launch).
    static bool TracerCrashed(const std::string& summary) {
        return summary.find("Tracer caught signal") != std::string::npos &&
               summary.find("LeakSanitizer has encountered a fatal error") != std::string::npos &&
               summary.find("detected memory leaks") == std::string::npos;
    }

    void Report(ChildProcess& game) {
        std::string text = "seed " + std::to_string(seed_) + ", launch " + std::to_string(launches_ + 1) +
                           ", levels completed " + std::to_string(completed_) + ", owed " + ledger_.Owed() +
                           "\nlast chaos actions:\n";
        for (const std::string& a : recent_) text += "  " + a + "\n";
        const json log = Ask(game, Cmd("log", {{"since", 0}}));
        const json lines = log.value("lines", json::array());
        text += "last log lines:\n";
        for (std::size_t i = lines.size() > 60 ? lines.size() - 60 : 0; i < lines.size(); ++i)
            text += "  " + lines[i].get<std::string>() + "\n";
        ADD_FAILURE() << text;
    }

    unsigned seed_ = GetParam();
    std::mt19937 random_{seed_};
    std::vector<int> levelCoins_;
    CoinLedger ledger_;
    std::deque<std::string> recent_;
    std::map<std::string, int> tally_; // what the chaos did and saw, printed at the end
    Look look_;
    std::string rewardTiming_ = "before", showTiming_ = "before";
    std::uint64_t eventMark_ = 0;
    int completed_ = 0, launches_ = 0, cashScreen_ = -1, pressesLeft_ = 0, visits_ = 0;
    double lastProgress_ = 0, backOnlineAt_ = 0, nextPressAt_ = 0, visitAt_ = 0;
    bool online_ = true, ended_ = false, failed_ = false, walkingBack_ = false;
};

TEST_P(ChaosRunTest, AStoryUnderRandomServicesKeepsProgressingAndPaysEveryCoinOnce) {
    SCOPED_TRACE("chaos seed " + std::to_string(seed_));
    // The story over three launches, each quitting at a level drawn from the seed; the last plays to the end.
    const int first = std::uniform_int_distribution<int>(1, 2)(random_);
    const int second = std::uniform_int_distribution<int>(first + 1, kLevels - 1)(random_);
    for (int target : {first, second, kLevels}) {
        Launch(launches_ + 1, target);
        if (failed_ || HasFatalFailure()) return;
    }
    EXPECT_EQ(completed_, kLevels);
    // The last payout lands as the autopilot ends the run: the stored balance holds it.
    ProgramRun after = RunDriven(dir_, {Cmd("prefs.get", {{"key", "TotalCash"}, {"type", "int"}})});
    ASSERT_FALSE(after.answers.empty()) << after.err;
    const int stored = after.answers[0].value("value", 0);
    EXPECT_EQ(ledger_.Claim(stored - look_.cash), "");
    EXPECT_TRUE(ledger_.empty()) << "unpaid at the end: " << ledger_.Owed();
    std::printf("chaos seed %u: %d launches, %d levels, %d coins\n", seed_, launches_, completed_, stored);
    for (const auto& [what, count] : tally_) std::printf("  %s: %d\n", what.c_str(), count);
}

// Each seed is a different story of faults.
INSTANTIATE_TEST_SUITE_P(Seeds, ChaosRunTest, ::testing::Values(20261230u, 7u, 424242u));

} // namespace
} // namespace wt::testing
