// A monkey plays the real program through the driver: seeded random presses of whatever
// can be pressed, taps of the keys the game reads and short waits, for half an hour of
// game time. The game must never die or answer with an error other than a refused press,
// and the autopilot must then take over from wherever the monkey left it and complete a level.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "ProgramFixture.h"

namespace wt::testing {
namespace {

using nlohmann::json;

constexpr std::uint32_t kSeed = 20261230;
constexpr double kMonkeySeconds = 30 * 60;         // game time the monkey plays
constexpr double kTakeoverSeconds = 20 * 60;       // game seconds the autopilot may take to complete its level
const std::vector<std::string> kKeys = {"P", "M"}; // the photo keys
// A player leaving the game ends the run; that is not the monkey's to find.
const std::string kQuitControl = "Menu/MenuCanvas/Exit/Yes";
const std::regex kRefusedPress("button '.+' is not (interactable|active)");
const std::string kLevelComplete = "Gameplay/UI/ScreenCanvas/LevelComplete";

// The program under the monkey's hands, with the trail of what it did for the failure message.
class Monkey {
public:
    explicit Monkey(const std::filesystem::path& data)
        : game_(
              {WILDTRAIL_BIN, "--headless", "--driver", "--seed", std::to_string(kSeed), "--data-dir", data.string()}),
          random_(kSeed), log_(data / "wildtrail.log") {}

    bool started() const { return game_.started(); }

    // One command; an answer that is no JSON object, or none at all, fails the test.
    json Ask(const json& command) {
        if (dead_) return json::object();
        trail_.push_back(command.dump());
        if (trail_.size() > 40) trail_.pop_front();
        const std::string line = game_.Ask(command.dump());
        json answer = json::parse(line, nullptr, false);
        if (!answer.is_object() || !answer.contains("ok") || !answer["ok"].is_boolean()) {
            dead_ = true;
            answer = json::object();
            ADD_FAILURE() << (line.empty() ? "the game died, wait status " + std::to_string(game_.Wait()) + FileTail()
                                           : "not an answer: " + line)
                          << Trail();
        }
        return answer;
    }

    // An answer that must be ok.
    json AskOk(const json& command) {
        json answer = Ask(command);
        if (!dead_ && !answer["ok"].get<bool>()) ADD_FAILURE() << "error answer " << answer.dump() << Trail();
        return answer;
    }

    // One random step: a press, a key or a wait; the game seconds it advanced.
    double Step() {
        const int choice = std::uniform_int_distribution<int>(0, 9)(random_);
        if (choice < 5) {
            Press();
        } else if (choice < 6) {
            AskOk({{"cmd", "key"},
                   {"key", kKeys[std::uniform_int_distribution<std::size_t>(0, kKeys.size() - 1)(random_)]}});
            ++keys_;
        } else {
            // Mostly a moment, now and then long enough for a cutscene or a drive to move on.
            const double seconds = choice < 9 ? std::uniform_real_distribution<double>(0.05, 2)(random_)
                                              : std::uniform_real_distribution<double>(5, 30)(random_);
            const json answer = AskOk({{"cmd", "advance"}, {"seconds", seconds}});
            ++waits_;
            return answer.value("unscaledTime", 0.0) - std::exchange(unscaled_, answer.value("unscaledTime", 0.0));
        }
        return 0;
    }

    bool dead() const { return dead_; }
    std::string Report() const {
        return "presses " + std::to_string(presses_) + " (" + std::to_string(refused_) + " refused), keys " +
               std::to_string(keys_) + ", waits " + std::to_string(waits_);
    }
    // What the autopilot did and the game's last log lines, for a failure message.
    std::string LogTail() {
        const json lines = Ask({{"cmd", "log"}, {"since", 0}}).value("lines", json::array());
        std::string text = "\nthe autopilot's and the last log lines:";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string line = lines[i];
            if (line.starts_with("Autopilot:") || i + 10 >= lines.size()) text += "\n  " + line;
        }
        return text;
    }
    // The log file a dead game left.
    std::string FileTail() const {
        std::ifstream in(log_);
        std::deque<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
            if (lines.size() > 20) lines.pop_front();
        }
        std::string text = "\nits last log lines:";
        for (const std::string& line : lines) text += "\n  " + line;
        return text;
    }
    std::string Trail() const {
        std::string text = "\nseed " + std::to_string(kSeed) + "; the last commands:";
        for (const std::string& c : trail_) text += "\n  " + c;
        return text;
    }

private:
    // Every button shown in the active scene and among the objects that survive loads.
    std::vector<std::string> Buttons() {
        std::vector<std::string> buttons;
        const std::string scene = AskOk({{"cmd", "scene"}}).value("name", "");
        for (const std::string& root : {scene, std::string("DontDestroyOnLoad")}) {
            const json answer = AskOk({{"cmd", "tree"}, {"path", root}});
            std::set<std::string> hidden; // paths of objects switched off, whose children are hidden too
            for (const json& o : answer.value("objects", json::array())) {
                const std::string path = o["path"];
                const std::string parent = path.substr(0, path.rfind('/'));
                if (!o["active"].get<bool>() || hidden.count(parent)) {
                    hidden.insert(path);
                    continue;
                }
                for (const json& c : o["components"])
                    if (c == "Button" && path != kQuitControl) buttons.push_back(path);
            }
        }
        return buttons;
    }

    void Press() {
        const std::vector<std::string> buttons = Buttons();
        if (buttons.empty() || dead_) return;
        const std::string& path = buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random_)];
        const json answer = Ask({{"cmd", "click"}, {"path", path}});
        ++presses_;
        if (dead_ || answer.value("ok", false)) return;
        ++refused_;
        const std::string error = answer.value("error", "");
        if (!std::regex_match(error, kRefusedPress)) ADD_FAILURE() << "the press was answered " << error << Trail();
    }

    ChildProcess game_;
    std::mt19937 random_;
    std::filesystem::path log_;
    std::deque<std::string> trail_;
    double unscaled_ = 0;
    bool dead_ = false;
    int presses_ = 0, refused_ = 0, keys_ = 0, waits_ = 0;
};

class MonkeyTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        ::signal(SIGPIPE, SIG_IGN); // a game that died must fail the test, not end it
    }
};

TEST_F(MonkeyTest, HalfAnHourOfRandomPlayThenTheAutopilotCompletesALevel) {
    const auto wallStart = std::chrono::steady_clock::now();
    Monkey monkey(dir_ / "data");
    ASSERT_TRUE(monkey.started());
    // The machine's own network must not decide whether a no-internet alert comes up.
    monkey.AskOk({{"cmd", "network"}, {"reachability", "lan"}});
    for (double played = 0; played < kMonkeySeconds && !monkey.dead() && !HasFailure();) played += monkey.Step();
    ASSERT_FALSE(HasFailure());
    const double monkeyWall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    const int completedBefore = monkey.AskOk({{"cmd", "autoplay.state"}}).value("levelsCompleted", -1);
    monkey.AskOk({{"cmd", "autoplay"}, {"levels", "0"}});
    bool completeSeen = false;
    json state;
    for (double waited = 0; waited < kTakeoverSeconds && !monkey.dead(); waited += 1) {
        monkey.AskOk({{"cmd", "advance"}, {"seconds", 1}});
        completeSeen =
            completeSeen || monkey.AskOk({{"cmd", "find"}, {"path", kLevelComplete}}).value("activeInHierarchy", false);
        state = monkey.AskOk({{"cmd", "autoplay.state"}});
        if (state.value("done", false)) break;
    }
    ASSERT_FALSE(monkey.dead());
    EXPECT_TRUE(state.value("done", false)) << "the autopilot was still playing" << monkey.LogTail();
    EXPECT_EQ(state.value("failure", "?"), "") << monkey.LogTail();
    EXPECT_TRUE(completeSeen) << "no level-complete screen after the takeover" << monkey.LogTail();
    EXPECT_GT(state.value("levelsCompleted", -1), completedBefore);
    std::printf("monkey: %s in %.0f s; the autopilot's level in %.0f s more\n", monkey.Report().c_str(), monkeyWall,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count() - monkeyWall);
}

} // namespace
} // namespace wt::testing
