// The autopilot plays the real program headless, as a player would, and the summary
// and the stored progress show what it did.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class AutoplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("wt-autoplay-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    int Run(const std::string& args, const std::string& input = "") {
        std::ofstream(dir_ / "in.txt") << input;
        std::string command = "'" WILDTRAIL_BIN "' " + args + " --data-dir '" + (dir_ / "data").string() + "' < '" +
                              (dir_ / "in.txt").string() + "' > '" + (dir_ / "out.txt").string() + "' 2> '" +
                              (dir_ / "err.txt").string() + "'";
        int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir_ / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::map<std::string, std::string> Summary() {
        std::map<std::string, std::string> out;
        std::istringstream lines(Read("out.txt"));
        std::string line;
        while (std::getline(lines, line))
            if (auto colon = line.find(": "); colon != std::string::npos) out[line.substr(0, colon)] = line.substr(colon + 2);
        return out;
    }
    int Pref(const std::string& key) {
        EXPECT_EQ(Run("--headless --driver", json({{"cmd", "prefs.get"}, {"key", key}, {"type", "int"}}).dump() + "\n"), 0);
        return json::parse(Read("out.txt")).value("value", -1);
    }

    fs::path dir_;
};

// The coins the gameplay scene pays for a level, as authored.
int LevelCoins(int level) {
    std::ifstream in(fs::path(__FILE__).parent_path() / "../../assets/Scenes/Gameplay.json");
    json scene = json::parse(in);
    std::function<int(const json&)> find = [&](const json& o) -> int {
        for (const auto& c : o.value("components", json::array()))
            if (c.value("type", "") == "LevelComplete") return c["levelCoins"][level].get<int>();
        for (const auto& child : o.value("children", json::array()))
            if (int coins = find(child); coins >= 0) return coins;
        return -1;
    };
    for (const auto& root : scene["objects"])
        if (int coins = find(root); coins >= 0) return coins;
    return -1;
}

TEST_F(AutoplayTest, TheFirstLevelIsCompletedAndPaidOnce) {
    ASSERT_EQ(Run("--headless --autoplay --levels 0 --seed 3"), 0) << Read("err.txt");
    auto summary = Summary();
    EXPECT_EQ(summary["levels_completed"], "1");
    for (const char* key : {"total_cash", "unlock_level", "frames", "game_seconds", "wall_seconds", "resets"})
        EXPECT_TRUE(summary.count(key)) << key;

    ASSERT_GT(LevelCoins(0), 0);
    EXPECT_EQ(Pref("UnlockLevel0"), 1);
    EXPECT_EQ(Pref("TotalCash"), LevelCoins(0) + 200);
}

TEST_F(AutoplayTest, AllFiveCoursesAreCompletedInOrder) {
    ASSERT_EQ(Run("--headless --autoplay --levels 0-4 --seed 5"), 0) << Read("err.txt");
    auto summary = Summary();
    EXPECT_EQ(summary["levels_completed"], "5");
    EXPECT_EQ(summary["unlock_level"], "4");
    int paid = 0;
    for (int level = 0; level < 5; ++level) paid += LevelCoins(level) + 200;
    EXPECT_EQ(summary["total_cash"], std::to_string(paid));
    // Each level is chosen on the menu's level selection, in order.
    const std::string log = Read("data/wildtrail.log");
    std::size_t at = 0;
    for (int level = 1; level <= 5; ++level) {
        at = log.find("Autopilot: pressing level " + std::to_string(level) + " button", at);
        ASSERT_NE(at, std::string::npos) << "level " << level << " chosen in the menu, in order";
    }
}

TEST_F(AutoplayTest, ABadLevelRangeIsRefused) {
    for (const char* levels : {"5", "3-1", "x", "-2"}) {
        SCOPED_TRACE(levels);
        EXPECT_NE(Run(std::string("--headless --autoplay --levels ") + levels), 0);
    }
}

} // namespace
