// The real program headless: the device loses its network in the middle of a level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramFixture.h"
#include "ProgramRun.h"

namespace wt::testing {
namespace {

using nlohmann::json;
using ConnectivityDriverTest = ProgramFixture;

const std::string kMenu = "Menu/MenuCanvas/";

json Network(const std::string& reachability) { return Cmd("network", {{"reachability", reachability}}); }

// Time scale and game time show the freeze from outside: both must hold still while the alert is
// up, even once the network is back, and only the dismissal starts them again.
TEST_F(ConnectivityDriverTest, OfflineInALevelFreezesItUntilTheAlertIsAnsweredOnline) {
    // The numbers beside the steps are indexes into the answers checked below, so a step added or
    // removed shifts every later check.
    std::vector<json> script = {
        Advance(3),
        Click(kMenu + "MainMenu/Play"),
        Advance(0.5),
        Click(kMenu + "ModeSelection/Story"),
        Advance(3),
        Cmd("call",
            {{"path", "ModeSelectCutScene/Director"}, {"component", "ModeSelectCutScene"}, {"method", "SkipCutScene"}}),
        Advance(4),
        Click(kMenu + "LevelSelection/Level1"),
        Advance(4),
        Cmd("scene"),    // 9
        Advance(1),      // 10: playing
        Network("none"), // 11
        Advance(1),      // 12: frozen
        Cmd("alerts"),   // 13
        Network("lan"),  // 14
        Advance(1),      // 15: frozen while the alert is up
        Cmd("alert.dismiss"),
        Advance(1),      // 17: playing again
        Cmd("alerts"),   // 18
        Network("wifi"), // 19: refused
    };
    ProgramRun run = RunDriven(dir_, script);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json>& a = run.answers;
    // Fatal on purpose, because the checks below index the answers directly. There is one answer
    // more than the script has commands.
    ASSERT_EQ(a.size(), script.size() + 1) << run.out;
    // Stops before answer 19, the unknown reachability "wifi", which has to be refused.
    for (std::size_t i = 0; i < 19; ++i) EXPECT_EQ(a[i]["ok"], true) << i << ": " << a[i].dump();
    EXPECT_EQ(a[9]["name"], "Gameplay");
    EXPECT_EQ(a[10]["timeScale"], 1.0);
    EXPECT_EQ(a[11]["reachability"], "NotReachable");
    EXPECT_EQ(a[12]["timeScale"], 0.0);
    ASSERT_EQ(a[13]["alerts"].size(), 1u) << a[13].dump();
    EXPECT_EQ(a[13]["alerts"][0]["title"], "No Internet Connection");
    EXPECT_EQ(a[13]["alerts"][0]["message"], "Check Your Internet Connection And Try Again.");
    EXPECT_EQ(a[15]["timeScale"], 0.0);
    // Step 15 advances a second with the network restored, yet game time must equal that of step
    // 12.
    EXPECT_EQ(a[15]["time"], a[12]["time"]);
    EXPECT_EQ(a[17]["timeScale"], 1.0);
    // The one-second advance must add more than 0.9 s, which leaves room for a partly counted
    // first moment after the dismissal.
    EXPECT_GT(a[17]["time"].get<double>(), a[15]["time"].get<double>() + 0.9);
    EXPECT_TRUE(a[18]["alerts"].empty());
    EXPECT_EQ(a[19]["ok"], false);
    EXPECT_TRUE(run.Logged("No internet connection"));
}

} // namespace
} // namespace wt::testing
