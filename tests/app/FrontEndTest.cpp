// The real program headless: the autopilot's way through the front end, and a tester
// driving the garage and the level selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramFixture.h"
#include "ProgramRun.h"

namespace wt::testing {
namespace {

using nlohmann::json;
using FrontEndTest = ProgramFixture;

const std::string kMenu = "Menu/MenuCanvas/";

// Two processes share dir_: the first plays the story and saves, the second opens the menu on what
// was saved. Comparing the two shows that progress and coins survive a restart.
TEST_F(FrontEndTest, TheAutopilotPlaysEveryLevelThroughTheMenuAndEndsThere) {
    ProgramRun play = RunProgram(dir_, "--headless --autoplay --seed 5");
    ASSERT_EQ(play.status, 0) << play.err;
    EXPECT_EQ(play.Summary()["levels_completed"], "5");
    // Kept as a number to check that the story paid something, then turned back into text to match
    // the balance label of the second run.
    const int cash = std::stoi(play.Summary()["total_cash"]);
    EXPECT_GT(cash, 0);
    const std::string log = Read("data/wildtrail.log");
    EXPECT_NE(log.find("Autopilot: pressing story mode button"), std::string::npos);
    // Each encounter only has to appear somewhere in the log; their order is not checked.
    for (const char* encounter :
         {"Story: the girl's jeep is taken in tow", "Story: the girl is dropped off",
          "Story: the big gorilla blocks the track", "Story: the giraffes stop on the track",
          "Story: the army check-post stops the jeep", "Story: the fuel tank is empty", "Story: memories of the trip"})
        EXPECT_NE(log.find(encounter), std::string::npos) << encounter;

    // A second visit (past the app-open advert over its splash): every level is open, the balance is the one earned.
    std::vector<json> look = {
        Advance(9), Cmd("scene"),
        Cmd("call", {{"path", "Menu/Menu"}, {"component", "MenuManager"}, {"method", "CurrentScreen"}, {"arg", 3}}),
        Advance(0.1), Cmd("text", {{"path", kMenu + "LevelSelection/Cash"}})};
    // The five level buttons follow the five fixed commands, so their answers land at indexes 5 to
    // 9, the range the last loop reads.
    for (int i = 1; i <= 5; ++i)
        look.push_back(Cmd("get", {{"path", kMenu + "LevelSelection/Level" + std::to_string(i)},
                                   {"component", "Button"},
                                   {"field", "interactable"}}));
    ProgramRun visit = RunDriven(dir_, look);
    ASSERT_EQ(visit.status, 0) << visit.err;
    const std::vector<json>& answers = visit.answers;
    ASSERT_EQ(answers.size(), look.size() + 1);
    EXPECT_EQ(answers[1]["name"], "Menu");
    EXPECT_EQ(answers[4]["text"], std::to_string(cash));
    for (int i = 5; i < 10; ++i) EXPECT_EQ(answers[i]["value"], true) << i;
}

// Follows one choice through the whole program: bought with preset coins, selected, carried
// through the menu and the cutscene, and then looked for among the objects of the level.
TEST_F(FrontEndTest, AJeepBoughtAndSelectedInTheGarageIsTheOneTheLevelSpawns) {
    const std::string g = kMenu + "Garage/";
    // The waits between clicks let screens and scenes change before the next path is looked up.
    // The checks below use positions in this list, for example 7 for the balance after buying and
    // 22 to 24 for the spawned jeep and the saved choice.
    std::vector<json> script = {
        Cmd("prefs.set", {{"key", "TotalCash"}, {"type", "int"}, {"value", 1500}}),
        Advance(3),
        Click(kMenu + "MainMenu/Garage"),
        Advance(1.2),
        Click(g + "Next"),
        Advance(1.2),
        Click(g + "Buy"),
        Cmd("text", {{"path", g + "Cash"}}),
        Click(g + "Select"),
        Click(g + "Back"),
        Advance(0.5),
        Click(kMenu + "MainMenu/Play"),
        Advance(0.5),
        Click(kMenu + "ModeSelection/Story"),
        Advance(3),
        Cmd("scene"),
        Cmd("call",
            {{"path", "ModeSelectCutScene/Director"}, {"component", "ModeSelectCutScene"}, {"method", "SkipCutScene"}}),
        Advance(4),
        Cmd("find", {{"path", kMenu + "LevelSelection"}}),
        Click(kMenu + "LevelSelection/Level1"),
        Advance(3),
        Cmd("scene"),
        Cmd("find", {{"path", "Gameplay/Jeep_1"}}),
        Cmd("find", {{"path", "Gameplay/Jeep_0"}}),
        Cmd("prefs.get", {{"key", "CurrentBusNo"}, {"type", "int"}})};
    ProgramRun run = RunDriven(dir_, script);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json>& a = run.answers;
    ASSERT_EQ(a.size(), script.size() + 1);
    // Runs over the extra last answer too, so the end of the run must also succeed.
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i]["ok"], true) << i << ": " << a[i].dump();
    // The jeep costs exactly the 1500 coins set at the start, so a purchase that went through
    // leaves 0.
    EXPECT_EQ(a[7]["text"], "0");
    EXPECT_EQ(a[15]["name"], "ModeSelectCutScene");
    EXPECT_EQ(a[18]["activeInHierarchy"], true);
    EXPECT_EQ(a[21]["name"], "Gameplay");
    EXPECT_EQ(a[22]["exists"], true);
    // A find for an absent object still answers ok, with exists false. That is why this step
    // passes the loop above while proving that the default jeep was not spawned as well.
    EXPECT_EQ(a[23]["exists"], false);
    EXPECT_EQ(a[24]["value"], 1);
}

// Changes three settings through their own controls, saves, and reads the stored keys back instead
// of the widgets, so a control that moved without being saved would fail.
TEST_F(FrontEndTest, TheSettingsScreenIsDrivableAndSaves) {
    const std::string s = kMenu + "Settings/";
    std::vector<json> script = {
        Advance(3),
        Click(kMenu + "MainMenu/Settings"),
        Advance(0.2),
        Click(s + "Quality0"),
        Click(s + "Control3"),
        Cmd("call", {{"path", s + "Volume"}, {"component", "Slider"}, {"method", "SetValue"}, {"arg", 0.3}}),
        Click(s + "Save"),
        Advance(0.2),
        Cmd("prefs.get", {{"key", "CurrentQulity"}, {"type", "int"}}),
        Cmd("prefs.get", {{"key", "CurrentControl"}, {"type", "int"}}),
        Cmd("prefs.get", {{"key", "CurrentVolume"}, {"type", "float"}}),
        Cmd("find", {{"path", kMenu + "MainMenu"}})};
    ProgramRun run = RunDriven(dir_, script);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json>& a = run.answers;
    ASSERT_EQ(a.size(), script.size() + 1);
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i]["ok"], true) << i << ": " << a[i].dump();
    EXPECT_EQ(a[8]["value"], 0);
    EXPECT_EQ(a[9]["value"], 3);
    // Compared with a tolerance because 0.3 has no exact binary form: in single precision it is
    // about 0.00000001 away from the double, far inside 1e-6.
    EXPECT_NEAR(a[10]["value"].get<double>(), 0.3, 1e-6);
    // Save also leaves the settings screen, since the main menu must be active again without a
    // click on a back button.
    EXPECT_EQ(a[11]["activeInHierarchy"], true);
}

} // namespace
} // namespace wt::testing
