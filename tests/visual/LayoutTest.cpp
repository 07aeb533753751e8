// The real program at 16:9, 4:3 and portrait with every advert slot filled: on each
// screen a player meets, no advert covers any control. With WT_LAYOUT_SHOTS=DIR set it
// also leaves a screenshot of every screen there (scripts/layout-shots).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "ScratchDir.h"

namespace wt::testing {
namespace {

using nlohmann::json;

const std::string kMenu = "Menu/MenuCanvas/", kUi = "Gameplay/UI/";

// A null arg stands for a method without one, and the "arg" key is then left out. The number 0 is
// not null, so Screen(0) still sends its index.
json CallOn(const std::string& path, const std::string& component, const std::string& method, json arg = nullptr) {
    json c = Cmd("call", {{"path", path}, {"component", component}, {"method", method}});
    if (!arg.is_null()) c["arg"] = std::move(arg);
    return c;
}

// Calls the menu manager with a screen's index, so the walk can jump there without depending on
// the buttons of the screen that is up.
json Screen(int index) { return CallOn("Menu/Menu", "MenuManager", "CurrentScreen", index); }

// Every slot on, and nothing full-screen in the way of the screens; the rate-us dialog
// opens over the level-complete screen.
std::vector<json> FillEverySlot() {
    // nlohmann reads this list as an object because every inner list is a pair that starts with a
    // string. A longer or shorter inner list would turn the whole into an array.
    json values = {{"Banner", true},
                   {"Pause_mrec", true},
                   {"Mrec_settings", true},
                   {"Mrec_mode_slct", true},
                   {"Mrec_lvl_cmplt_pnl", true},
                   {"Mrec_game_exit", true},
                   {"Im_mainmenu", true},
                   {"im_mod_slct", true},
                   {"AppOpen", false},
                   {"timerAD", false},
                   {"rateUsRC", true},
                   {"Rewarded_unlck_vehicle", true},
                   {"Rewarded_skip_intro", true},
                   {"Rewarded_nxt_lvl", true}};
    for (const char* inter :
         {"Inter_start", "Inter_start_engine", "Inter_pause_btn", "Inter_lvl_complt", "Inter_mod_slct",
          "Inter_lvl_slct", "Inter_settings", "Inter_jeep_selection", "Inter_cmplt_pnLhome_restart", "Inter_redo_btn"})
        values[inter] = false;
    // These commands head the script, so the switches and fills are set before the first Advance.
    // A rewarded advert is told to close after 0.5 s, well inside the 3 s that the walk waits
    // after WatchVideoToSkipIntro.
    return {Cmd("remote.set", {{"values", values}}),
            Cmd("ads.set", {{"format", "banner"}, {"fill", true}}),
            Cmd("ads.set", {{"format", "mrec"}, {"fill", true}}),
            Cmd("ads.set", {{"format", "appopen"}, {"fill", false}}),
            Cmd("ads.set", {{"format", "rewarded"}, {"closeAfterSeconds", 0.5}, {"reward", "before"}}),
            Cmd("nativeads.set", {{"fill", "icon"}})};
}

// One stop of the walk: its commands run first, then the test looks at the object named in shows
// and asks for the layout. The screen name also becomes part of the screenshot's file name, so two
// stops must not share one.
struct Step {
    std::string screen; // empty: a step on the way
    std::vector<json> commands;
    std::string shows; // the object that is up on that screen
};

// The screens in the order a player meets them, each reached through the game's own controls.
std::vector<Step> Walk() {
    const std::string pause = kUi + "ScreenCanvas/PausePanel/";
    // Each step starts from the state the one before left, so steps cannot be moved or dropped on
    // their own. For example, rate-us first leaves the settings and resumes the game that pause
    // stopped, and the unnamed step leads from the cutscene through the level selection into the
    // level. The Advance calls give a screen time to come up before it is looked at.
    return {
        {"menu", {Advance(3)}, kMenu + "MainMenu"},
        {"mode-selection", {Click(kMenu + "MainMenu/Play"), Advance(0.5)}, kMenu + "ModeSelection"},
        {"level-selection", {Screen(3), Advance(0.5)}, kMenu + "LevelSelection"},
        {"settings", {Screen(5), Advance(0.5)}, kMenu + "Settings"},
        {"free-coins", {Screen(2), Advance(0.5)}, kMenu + "FreeCoins"},
        {"garage", {Screen(4), Advance(1.5)}, kMenu + "Garage"},
        {"garage-for-sale",
         {Click(kMenu + "Garage/Next"), Advance(1.5), Click(kMenu + "Garage/Buy"), Advance(0.2)},
         kMenu + "Garage/Video"},
        {"shop", {Screen(0), Advance(0.2), Click(kMenu + "MainMenu/Shop"), Advance(0.5)}, kMenu + "Shop"},
        {"exit", {Screen(7), Advance(0.5)}, kMenu + "Exit"},
        {"mode-cutscene",
         {Screen(1), Advance(0.3), Click(kMenu + "ModeSelection/Story"), Advance(3)},
         "ModeSelectCutScene/FadeCanvas/Skip"},
        {"",
         {CallOn("ModeSelectCutScene/Director", "ModeSelectCutScene", "SkipCutScene"), Advance(4),
          Click(kMenu + "LevelSelection/Level1"), Advance(3),
          CallOn("Gameplay/Level_0/Opening", "Level1StartCutScene", "WatchVideoToSkipIntro"), Advance(3)},
         ""},
        {"start-engine", {Advance(1)}, kUi + "HudCanvas/StartEngine"},
        {"hud", {Click(kUi + "HudCanvas/StartEngine"), Advance(3)}, kUi + "HudCanvas/HUD"},
        {"pause", {Click(kUi + "HudCanvas/HUD/Pause"), Advance(0.5)}, pause + "Menu"},
        {"pause-settings", {Click(pause + "OpenSettings"), Advance(0.3)}, pause + "Settings"},
        {"rate-us",
         {Click(pause + "Settings/Back"), Advance(0.1), Click(pause + "Resume"), Advance(0.5),
          CallOn("Gameplay/Level_0/AfterDropOff/Checkpoint_3", "EnableCheckpoint", "EnableCheckpointTrigger"),
          CallOn("Gameplay/Level_0/FinishPoint", "FinishPoint", "LevelComplete"), Advance(3)},
         "Gameplay/RateUs/Dialog"},
        {"level-complete",
         {Click("Gameplay/RateUs/Dialog/RatePanel/Later"), Advance(12)},
         kUi + "ScreenCanvas/LevelComplete/CompleteButtons"},
    };
}

class LayoutTest : public ::testing::TestWithParam<const char*> {
protected:
    // Each size runs in a fixture of its own, so the runs share no files in this folder, and it is
    // removed with the test.
    ScratchDir dir_{"layout"};
};

// Serves controls and adverts alike, since both carry a name and a rect.
std::string Describe(const json& item) { return item["name"].get<std::string>() + " " + item["rect"].dump(); }

// The whole walk is put together as one script, played by a single run of the program and judged
// afterwards. Answers are matched to commands by position, so the places noted while building the
// script find the right answers later.
TEST_P(LayoutTest, NoAdvertCoversAControlOnAnyScreen) {
    const char* shots = std::getenv("WT_LAYOUT_SHOTS");
    std::vector<json> script = FillEverySlot();
    std::vector<std::pair<std::string, std::size_t>> looks; // screen, index of its layout answer
    for (const Step& step : Walk()) {
        script.insert(script.end(), step.commands.begin(), step.commands.end());
        if (step.screen.empty()) continue;
        script.push_back(Cmd("find", {{"path", step.shows}}));
        // Noted before the push, so the size is the index the layout command is about to take,
        // with its find command one before. For the menu, six set-up commands and one Advance take
        // 0 to 6, find takes 7 and layout 8.
        looks.emplace_back(step.screen, script.size());
        script.push_back(Cmd("layout"));
        // An empty variable counts as unset. The size in the file name, as in menu-1280x720.png,
        // keeps the three runs from overwriting each other's shots.
        if (shots && *shots)
            script.push_back(
                Cmd("screenshot",
                    {{"file", (std::filesystem::path(shots) / (step.screen + "-" + GetParam() + ".png")).string()}}));
    }
    ProgramRun run = RunDriven(dir_, script, std::string("--size ") + GetParam());
    ASSERT_EQ(run.status, 0) << run.err;
    // The run must give one answer more than the script has commands. Checking the count first
    // keeps the indexing below within range.
    ASSERT_EQ(run.answers.size(), script.size() + 1) << run.err;
    // After a refused command the later steps may be on the wrong screen, so the first one ends
    // the test before any layout is judged.
    for (std::size_t i = 0; i < script.size(); ++i)
        ASSERT_EQ(run.answers[i]["ok"], true) << script[i].dump() << ": " << run.answers[i].dump();

    for (const auto& [screen, index] : looks) {
        const json& layout = run.answers[index];
        // A screen that is not up, or shows no control or no advert, would have no overlaps
        // either. These three checks keep the last one from passing on an empty screen, and as
        // EXPECTs they let one run report on all the screens.
        EXPECT_EQ(run.answers[index - 1]["activeInHierarchy"], true) << screen << ": the screen is not up";
        EXPECT_FALSE(layout["controls"].empty()) << screen << ": no control shows";
        EXPECT_FALSE(layout["adverts"].empty()) << screen << ": no advert shows";
        // Gathers every overlapping pair, so a single failure message names them all.
        std::ostringstream covered;
        for (const json& o : layout["overlaps"])
            covered << "\n  " << Describe(o["control"]) << " under " << Describe(o["advert"]);
        EXPECT_TRUE(layout["overlaps"].empty()) << screen << " at " << GetParam() << ":" << covered.str();
    }
}

// The parameter is both the text for --size and the test's name suffix. GoogleTest takes only
// letters, digits and underscores there, so a size written with another separator would need
// converting.
INSTANTIATE_TEST_SUITE_P(Sizes, LayoutTest, ::testing::Values("1280x720", "1024x768", "720x1280"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace wt::testing
