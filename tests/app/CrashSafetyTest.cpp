// The autopilot's story is killed again and again at random frames, as a phone ends an
// app; every restart goes on from the same data folder. What the game had committed
// before a kill is still in the database after it, and the story completes in the end.
// Coin packs are bought now and then and the game killed while their grant is on its way:
// each pack paid for is granted exactly once. WT_KILLS sets the number of kills (scripts/kill).
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kLevels = 5;
// Far more than the levels of a story pay: the balance counts the packs granted.
constexpr int kPackCoins = 20000;

int Kills() {
    const char* text = std::getenv("WT_KILLS");
    return text && std::atoi(text) > 0 ? std::atoi(text) : 50;
}
// Progress that must never go back: levels, coins, owned jeeps rise; the bought remove-ads
// takes ADS_KEY from 1 down to 0.
struct Progress {
    std::string key;
    int fresh; // its value before anything was stored
    bool rises;
};
const std::vector<Progress> kProgress = {
    {"UnlockLevel0", 0, true}, {"TotalCash", 0, true},    {"UnlockCarNo0", 0, true}, {"UnlockCarNo1", 0, true},
    {"UnlockCarNo2", 0, true}, {"UnlockCarNo3", 0, true}, {"ADS_KEY", 1, false}};
constexpr int kUnknown = -1; // a report cut off by the kill

class CrashSafetyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::signal(SIGPIPE, SIG_IGN); // a child that quit on its own must not take the test with it
    }

    // The story from the first level not yet completed, with the driver to watch and step it.
    std::vector<std::string> Args(int seed) const {
        const int next = Committed().at("UnlockLevel0"); // the highest level open: 0 to 4
        return {WILDTRAIL_BIN, "--headless",
                "--driver",    "--autoplay",
                "--levels",    std::to_string(next) + "-4",
                "--seed",      std::to_string(seed),
                "--data-dir",  (dir_ / "data").string()};
    }

    // What the running game reports as its progress, read through the driver.
    static std::map<std::string, int> Reported(wt::ChildProcess& game) {
        std::map<std::string, int> values;
        for (const Progress& p : kProgress) {
            const json answer = json::parse(
                game.Ask(json{{"cmd", "prefs.get"}, {"key", p.key}, {"type", "int"}}.dump()), nullptr, false);
            if (!answer.is_object())
                values[p.key] = kUnknown;
            else
                values[p.key] = answer.value("exists", false) ? answer.value("value", 0) : p.fresh;
        }
        return values;
    }

    // A product bought in the shop while the autopilot is still in the menu: true once the
    // store has taken the payment, its delivery to the game then a frame away.
    static bool Buy(wt::ChildProcess& game, const std::string& button) {
        const json buy = {{"cmd", "call"},
                          {"path", "Menu/MenuCanvas/Shop/" + button},
                          {"component", "QBIAPButton"},
                          {"method", "purchaseProduct"}};
        bool ok = true;
        for (const json& command :
             {json{{"cmd", "advance"}, {"seconds", 2}}, buy, json{{"cmd", "advance"}, {"frames", 2}},
              json{{"cmd", "store.set"}, {"answer", "confirm"}}})
            ok = ok && json::parse(game.Ask(command.dump()), nullptr, false).value("ok", false);
        return ok;
    }

    static void BuyRemoveAds(wt::ChildProcess& game) {
        EXPECT_TRUE(Buy(game, "RemoveAds"));
        EXPECT_TRUE(json::parse(game.Ask(R"({"cmd":"advance","frames":3})"), nullptr, false).value("ok", false));
    }

    // The database as it lies on disk: checked whole, then the progress read from it.
    std::map<std::string, int> Committed() const {
        std::map<std::string, int> values;
        for (const Progress& p : kProgress) values[p.key] = p.fresh;
        const fs::path file = dir_ / "data" / "prefs.db";
        if (!fs::exists(file)) return values;
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(Query(db, "PRAGMA integrity_check"), "ok");
        for (const Progress& p : kProgress) {
            const std::string value = Query(db, "SELECT value FROM prefs WHERE key = ?", p.key);
            if (!value.empty()) values[p.key] = std::stoi(value);
        }
        sqlite3_close(db);
        return values;
    }

    // The first column of the first row ("" without one); key binds to the one parameter.
    static std::string Query(sqlite3* db, const std::string& sql, const std::string& key = "") {
        sqlite3_stmt* statement = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return out;
        if (!key.empty()) sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            out = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return out;
    }

    wt::ScratchDir dir_{"crash"};
};

TEST_F(CrashSafetyTest, KilledStoryKeepsCommittedProgressAndCompletes) {
    const int kills = Kills();
    std::mt19937 random(20261230);
    // Up to about one level's play before the report, then a kill a moment into the next frames.
    std::uniform_int_distribution<int> framesBefore(1, 9000), delayMicros(0, 20000), packFrames(0, 4), die(0, 2);
    // Packs are counted by the balance's rise over a pack's round and over the last look at the
    // shop, when no level is played: a level's coins never blur the count.
    int levelsAtKills = 0, lost = 0, packsPaid = 0, packKills = 0, packsGranted = 0, oddRises = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const int cashBefore = Committed().at("TotalCash");
        wt::ChildProcess game(Args(kill + 1));
        ASSERT_TRUE(game.started());
        if (kill == 0) BuyRemoveAds(game);
        if (kill > 0 && die(random) == 0) {
            // Killed with the pack paid and its grant in flight: it is granted once, now or later.
            packsPaid += Buy(game, "Coins20000");
            ++packKills;
            game.Send(json{{"cmd", "advance"}, {"frames", packFrames(random)}}.dump());
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
            game.Kill();
            const int rise = Committed().at("TotalCash") - cashBefore;
            oddRises += rise % kPackCoins != 0;
            packsGranted += rise / kPackCoins;
            continue;
        }
        game.Ask(json{{"cmd", "advance"}, {"frames", framesBefore(random)}}.dump());
        const std::map<std::string, int> reported = Reported(game);
        game.Send(json{{"cmd", "advance"}, {"frames", 36000}}.dump());
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        game.Kill();

        const std::map<std::string, int> committed = Committed();
        if (kill == 0) {
            ASSERT_EQ(reported.at("ADS_KEY"), 0) << "remove-ads was not bought";
        }
        for (const Progress& p : kProgress) {
            const int was = reported.at(p.key), is = committed.at(p.key);
            if (was == kUnknown) continue;
            const bool kept = p.rises ? is >= was : is <= was;
            lost += !kept;
            EXPECT_TRUE(kept) << p.key << " went from " << was << " to " << is << " by kill " << kill + 1;
        }
        levelsAtKills = committed.at("UnlockLevel0");
    }
    int damaged = 0;
    for (const auto& entry : fs::directory_iterator(dir_ / "data")) {
        const bool isDamaged = entry.path().filename().string().find("damaged") != std::string::npos;
        damaged += isDamaged;
        EXPECT_FALSE(isDamaged) << entry.path();
    }

    // Left alone at last, the story completes from wherever the kills left it.
    wt::ChildProcess game(Args(kills + 1));
    while (!game.Ask(json{{"cmd", "advance"}, {"seconds", 60}}.dump()).empty()) {}
    // The autopilot exits 0 only once it has played every level it was given, the last one included.
    const int status = game.Wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Committed().at("UnlockLevel0"), kLevels - 1);
    EXPECT_EQ(Committed().at("ADS_KEY"), 0);
    // A pack paid for while no button waited is kept for its button: the player opens the shop.
    const int cashBeforeShop = Committed().at("TotalCash");
    {
        wt::ChildProcess shop({WILDTRAIL_BIN, "--headless", "--driver", "--data-dir", (dir_ / "data").string()});
        bool opened = false;
        for (int second = 0; second < 30 && !opened; ++second) {
            shop.Ask(R"({"cmd":"advance","seconds":1})");
            opened = json::parse(shop.Ask(R"({"cmd":"click","path":"Menu/MenuCanvas/MainMenu/Shop"})"), nullptr, false)
                         .value("ok", false);
        }
        EXPECT_TRUE(opened) << "the shop could not be opened";
        shop.Ask(R"({"cmd":"advance","seconds":2})");
        shop.Ask(R"({"cmd":"quit"})");
        shop.Wait();
    }
    const int shopRise = Committed().at("TotalCash") - cashBeforeShop;
    oddRises += shopRise % kPackCoins != 0;
    packsGranted += shopRise / kPackCoins;
    EXPECT_EQ(packsGranted, packsPaid) << "coin packs granted against packs paid for";
    EXPECT_EQ(oddRises, 0) << "the balance rose by other than whole packs while no level was played";
    std::printf("kills: %d (%d with a coin pack in flight), levels completed when the kills ended: %d\n"
                "damaged stores: %d, lost progress: %d, coin packs paid: %d, granted: %d, doubled: %d, missing: %d, "
                "odd rises: %d\n",
                kills, packKills, levelsAtKills, damaged, lost, packsPaid, packsGranted,
                std::max(0, packsGranted - packsPaid), std::max(0, packsPaid - packsGranted), oddRises);
}

} // namespace
