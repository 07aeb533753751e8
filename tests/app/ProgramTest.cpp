// Runs the real wildtrail program as a tester would, through its standard streams.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Result {
    int status;
    std::string out;
    std::string err;
};

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("wt-program-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The paths are our own temp files; the input goes through a file, not the shell.
    Result Run(const std::string& args, const std::string& input = "", const std::string& env = "") {
        std::ofstream(dir_ / "in.txt") << input;
        std::string command = env + " '" WILDTRAIL_BIN "' " + args + " < '" + (dir_ / "in.txt").string() + "' > '" +
                              (dir_ / "out.txt").string() + "' 2> '" + (dir_ / "err.txt").string() + "'";
        int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read("out.txt"), Read("err.txt")};
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir_ / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string DataDir() const { return "'" + (dir_ / "data").string() + "'"; }

    fs::path dir_;
};

std::vector<json> Answers(const std::string& out) {
    std::vector<json> answers;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) answers.push_back(json::parse(line));
    return answers;
}

TEST_F(ProgramTest, PrefsSurviveBetweenRuns) {
    Result first = Run("--headless --driver --data-dir " + DataDir(),
                       R"({"cmd":"prefs.set","key":"TotalCash","type":"int","value":1234})"
                       "\n"
                       R"({"cmd":"quit"})"
                       "\n");
    ASSERT_EQ(first.status, 0) << first.err;
    Result second = Run("--headless --driver --data-dir " + DataDir(),
                        R"({"cmd":"prefs.get","key":"TotalCash","type":"int"})"
                        "\n");
    ASSERT_EQ(second.status, 0) << second.err;
    auto answers = Answers(second.out);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], json({{"ok", true}, {"value", 1234}, {"exists", true}}));
}

TEST_F(ProgramTest, VersionAndHelp) {
    Result version = Run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find("wildtrail"), std::string::npos);
    Result help = Run("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--headless", "--data-dir", "--settings", "--seed", "--driver"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

TEST_F(ProgramTest, BadOptionsAndSettingsEndWithStatusOne) {
    std::ofstream(dir_ / "bad.json") << "{ not json";
    Result bad = Run("--headless --driver --data-dir " + DataDir() + " --settings '" + (dir_ / "bad.json").string() + "'");
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("not valid JSON"), std::string::npos) << bad.err;
    EXPECT_NE(Run("--frobnicate").status, 0);
    EXPECT_EQ(Run("--driver").status, 1); // the driver needs headless
}

TEST_F(ProgramTest, ContentErrorInTheFirstSceneEndsWithStatusOne) {
    fs::create_directories(dir_ / "assets/Scenes");
    std::ofstream(dir_ / "assets/Scenes.json") << R"({"scenes": ["Splash"]})";
    std::ofstream(dir_ / "assets/Scenes/Splash.json")
        << R"({"objects": [{"name": "Root", "children": [{"name": "Bar", "components": [{"type": "NoSuchThing"}]}]}]})";
    Result r = Run("--headless --driver --data-dir " + DataDir(), "",
                   "WILDTRAIL_ASSETS='" + (dir_ / "assets").string() + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Scenes/Splash"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Root/Bar"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("NoSuchThing"), std::string::npos) << r.err;
}

TEST_F(ProgramTest, EndOfInputEndsTheRunCleanly) {
    Result r = Run("--headless --driver --data-dir " + DataDir(), R"({"cmd":"advance","frames":10})" "\n");
    EXPECT_EQ(r.status, 0) << r.err;
    auto answers = Answers(r.out);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["frame"], 10);
    EXPECT_TRUE(fs::exists(dir_ / "data/prefs.db"));
}

} // namespace
