// Runs the real wildtrail program as a tester would, through its standard streams.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "ProgramFixture.h"
#include "ProgramRun.h"
#include "../engine/NestedJson.h"

namespace wt::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ProgramTest = ProgramFixture;

// Both runs get the same dir_, and RunProgram derives the data folder from it, so the second
// process can only learn 1234 from what the first one stored on disk.
TEST_F(ProgramTest, PrefsSurviveBetweenRuns) {
    ProgramRun first = RunProgram(dir_, "--headless --driver",
                                  R"({"cmd":"prefs.set","key":"TotalCash","type":"int","value":1234})"
                                  "\n"
                                  R"({"cmd":"quit"})"
                                  "\n");
    ASSERT_EQ(first.status, 0) << first.err;
    ProgramRun second = RunProgram(dir_, "--headless --driver",
                                   R"({"cmd":"prefs.get","key":"TotalCash","type":"int"})"
                                   "\n");
    ASSERT_EQ(second.status, 0) << second.err;
    ASSERT_EQ(second.answers.size(), 1u);
    // RunProgram collects only lines that start with '{', so the answer count alone would not
    // notice stray text. One newline in the whole output shows that nothing was printed beside the
    // answer.
    EXPECT_EQ(std::count(second.out.begin(), second.out.end(), '\n'), 1) << "standard output is the protocol alone";
    EXPECT_EQ(second.answers[0], json({{"ok", true}, {"value", 1234}, {"exists", true}}));
}

TEST_F(ProgramTest, VersionAndHelp) {
    ProgramRun version = RunProgram(dir_, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find("wildtrail"), std::string::npos);
    ProgramRun help = RunProgram(dir_, "--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--headless", "--data-dir", "--settings", "--seed", "--driver", "--scene"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

TEST_F(ProgramTest, BadOptionsAndSettingsEndWithStatusOne) {
    // The second text follows the JSON grammar, but its number is too large for a double. It has
    // to end with the same message as the text that is broken outright.
    for (const char* text : {"{ not json", "{\"alerts\": 1e99999}"}) {
        std::ofstream(dir_ / "bad.json") << text;
        ProgramRun bad = RunProgram(dir_, "--headless --driver --settings '" + (dir_ / "bad.json").string() + "'");
        EXPECT_EQ(bad.status, 1) << text;
        EXPECT_NE(bad.err.find("not valid JSON"), std::string::npos) << bad.err;
    }
    // Nested deep enough to overflow a recursive copy: refused with a message, not a crash.
    for (const std::string& text : {"{\"a\": " + NestedArrays(200000) + "}", NestedObjects(100000)}) {
        std::ofstream(dir_ / "deep.json") << text;
        ProgramRun deep = RunProgram(dir_, "--headless --driver --settings '" + (dir_ / "deep.json").string() + "'");
        EXPECT_EQ(deep.status, 1);
        EXPECT_NE(deep.err.find("nests deeper than 64 levels"), std::string::npos) << deep.err;
    }
    // An unknown option only has to fail; unlike the cases around it, no particular status is
    // asked for.
    EXPECT_NE(RunProgram(dir_, "--frobnicate").status, 0);
    EXPECT_EQ(RunProgram(dir_, "--driver").status, 1); // the driver needs headless
    // The list mixes malformed text, such as a missing side or a third number, with well-formed
    // sizes that are refused all the same, 10x10 and 99999x720.
    for (const char* size : {"abc", "1280x", "x720", "10x10", "1280x720x2", "-1280x720", "99999x720"}) {
        ProgramRun bad = RunProgram(dir_, std::string("--headless --driver --size ") + size);
        EXPECT_EQ(bad.status, 1) << size;
        EXPECT_NE(bad.err.find("--size expects WIDTHxHEIGHT"), std::string::npos) << size << ": " << bad.err;
    }
}

// The two sides differ, and the portrait order 720x1280 would show up a swap of width and height.
TEST_F(ProgramTest, SizeSetsTheViewThatLayoutsAndScreenshotsUse) {
    ProgramRun r = RunProgram(dir_, "--headless --driver --size 720x1280",
                              R"({"cmd":"layout"})"
                              "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.answers.size(), 1u);
    EXPECT_EQ(r.answers[0]["width"], 720);
    EXPECT_EQ(r.answers[0]["height"], 1280);
}

TEST_F(ProgramTest, OptionsOutOfRangeAreRefusedNamingTheRange) {
    // RunProgram puts its own --data-dir after these options, so the empty folder must be refused
    // although a usable one follows it. The seed cases lie one step outside each end of the range:
    // -1 below 0, and 18446744073709551616 one above the largest unsigned 64-bit value.
    const std::pair<const char*, const char*> cases[] = {
        {"--data-dir ''", "--data-dir: expected a folder"},
        {"--seed -1", "--seed: expected a whole number from 0 to 18446744073709551615"},
        {"--seed 18446744073709551616", "--seed: expected a whole number from 0 to 18446744073709551615"},
        {"--autoplay --stories 0", "--stories: expected a whole number from 1 to 1000000"},
    };
    for (const auto& [options, message] : cases) {
        ProgramRun run = RunProgram(dir_, std::string("--headless --driver ") + options);
        EXPECT_NE(run.status, 0) << options;
        EXPECT_NE(run.err.find(message), std::string::npos) << options << ": " << run.err;
    }
    // The upper bound itself is accepted, which together with the refused value one higher pins
    // the limit exactly.
    EXPECT_EQ(RunProgram(dir_, "--headless --driver --seed 18446744073709551615").status, 0);
}

TEST_F(ProgramTest, ASecondGameOnTheSameDataDirectoryIsRefusedNamingTheFirst) {
    // This must be the path RunProgram builds from dir_, because the second game has to meet the
    // first in the same folder and the expected message quotes it.
    const std::string data = (dir_ / "data").string();
    auto first = std::make_unique<ChildProcess>(
        std::vector<std::string>{WILDTRAIL_BIN, "--headless", "--driver", "--data-dir", data});
    // Waiting for this answer puts the runs in order: the first game is up and has taken the value
    // 30 before the second one starts.
    ASSERT_NE(first->Ask(R"({"cmd":"prefs.set","key":"TotalCash","type":"int","value":30})").find("\"ok\":true"),
              std::string::npos);
    ProgramRun second = RunProgram(dir_, "--headless --driver",
                                   R"({"cmd":"prefs.set","key":"TotalCash","type":"int","value":15})"
                                   "\n");
    // Status 3 sets a folder in use apart from bad options and settings, which end with 1.
    EXPECT_EQ(second.status, 3);
    EXPECT_NE(
        second.err.find("'" + data + "' is in use by another wildtrail (process " + std::to_string(first->pid()) + ")"),
        std::string::npos)
        << second.err;
    EXPECT_TRUE(second.answers.empty()) << "the second game never ran";
    // The lock goes with its holder, however it ends.
    first->Kill();
    first.reset();
    ProgramRun third = RunProgram(dir_, "--headless --driver",
                                  R"({"cmd":"prefs.get","key":"TotalCash","type":"int"})"
                                  "\n");
    EXPECT_EQ(third.status, 0) << third.err;
    ASSERT_EQ(third.answers.size(), 1u);
    // The value tells the two writers apart: 30 means the first game's write outlived its kill,
    // while 15 would mean the refused game had written after all.
    EXPECT_EQ(third.answers[0]["value"], 30);
}

TEST_F(ProgramTest, ContentErrorInTheFirstSceneEndsWithStatusOne) {
    // A minimal asset folder with a single scene, whose only fault is a component type on a child
    // object, so the error can come from nowhere else in the content.
    fs::create_directories(dir_ / "assets/Scenes");
    std::ofstream(dir_ / "assets/Scenes.json") << R"({"scenes": ["Splash"]})";
    std::ofstream(dir_ / "assets/Scenes/Splash.json")
        << R"({"objects": [{"name": "Root", "children": [{"name": "Bar", "components": [{"type": "NoSuchThing"}]}]}]})";
    // The variable is set in front of the command, so it holds for this one run and does not leak
    // into the test process or later runs.
    ProgramRun r = RunProgram(dir_, "--headless --driver", "", "WILDTRAIL_ASSETS='" + (dir_ / "assets").string() + "'");
    EXPECT_EQ(r.status, 1);
    // The message must lead an author to the spot: the scene file, the object's path from its
    // root, and the unknown type.
    EXPECT_NE(r.err.find("Scenes/Splash"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Root/Bar"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("NoSuchThing"), std::string::npos) << r.err;
}

// There is no quit command here, so the run ends because its input file does. A new game counts
// from zero, so ten frames advanced give frame 10.
TEST_F(ProgramTest, EndOfInputEndsTheRunCleanly) {
    ProgramRun r = RunProgram(dir_, "--headless --driver",
                              R"({"cmd":"advance","frames":10})"
                              "\n");
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.answers.size(), 1u);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << "standard output is the protocol alone";
    EXPECT_EQ(r.answers[0]["frame"], 10);
    // No command touched the preferences, yet their file must exist once the run has ended.
    EXPECT_TRUE(fs::exists(dir_ / "data/prefs.db"));
}

// The memory manager comes up with the services of the first scene and runs from then on.
TEST_F(ProgramTest, TheMemoryManagerStandsWithTheServicesAndRuns) {
    const std::string path = "DontDestroyOnLoad/AdController/MemoryManager";
    // The answers follow the order of the commands: 0 is the advance, 1 the field read, and 2 the
    // log request RunDriven adds. The checks below use at(1) first, which throws instead of
    // reading past the end if the run stopped early.
    ProgramRun run = RunDriven(
        dir_, {Advance(3),
               Cmd("get", {{"path", path}, {"component", "GarbageMemoryManager"}, {"field", "lastFrameMemory"}})});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(run.answers.at(1)["ok"].get<bool>()) << run.answers.at(1);
    EXPECT_GT(run.answers[1]["value"].get<long long>(), 0);
}

// Takes the peak memory from standard error: "peak_rss_mb: 84.5" gives 84.5, since stod stops at
// the first character that is not part of the number. Without that line the result is -1, which no
// real measurement can be.
double PeakMb(const ProgramRun& run) {
    const std::string key = "peak_rss_mb: ";
    const std::size_t at = run.err.find(key);
    return at == std::string::npos ? -1 : std::stod(run.err.substr(at + key.size()));
}

TEST_F(ProgramTest, ARunThatTakesNoScreenshotNeverLoadsTheGlDriver) {
    ProgramRun quick = RunProgram(dir_, "--headless --driver",
                                  R"({"cmd":"quit"})"
                                  "\n");
    // The raw string is closed and reopened around the path to splice it into the JSON text. Apart
    // from its single command this run is the same as the quick one, so the gap between their
    // peaks is the cost of the screenshot.
    ProgramRun shot = RunProgram(dir_, "--headless --driver",
                                 R"({"cmd":"screenshot","file":")" + (dir_ / "shot.png").string() +
                                     R"("})"
                                     "\n");
    ASSERT_EQ(quick.status, 0) << quick.err;
    ASSERT_EQ(shot.status, 0) << shot.err;
    ASSERT_GT(PeakMb(shot), 0) << shot.err;
    // Mesa's software renderer takes some 50 MB more (more again under sanitizers).
    EXPECT_GT(PeakMb(shot) - PeakMb(quick), 30) << quick.err << shot.err;
}

// A refused value is an ordinary answer with ok false, not the end of the run. The scene command
// after it shows that the driver read the whole oversized line and is still in step with its
// input.
TEST_F(ProgramTest, ARemoteValueNestedTooDeepIsRefusedAndTheDriverGoesOn) {
    ProgramRun run = RunProgram(dir_, "--headless --driver",
                                R"({"cmd":"remote.set","values":{"Device_Settings":)" + NestedObjects(70000) + "}}\n" +
                                    CommandLines({Cmd("scene")}));
    EXPECT_EQ(run.status, 0) << run.err;
    // Exactly two answers, one for each line sent, because RunProgram adds no log request of its
    // own.
    ASSERT_EQ(run.answers.size(), 2u) << run.out;
    EXPECT_EQ(run.answers[0]["ok"], false);
    EXPECT_NE(run.answers[0]["error"].get<std::string>().find("nests deeper"), std::string::npos) << run.answers[0];
    EXPECT_EQ(run.answers[1]["ok"], true);
}

} // namespace
} // namespace wt::testing
