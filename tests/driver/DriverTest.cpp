/*
 * Drives a real engine through the text commands of Driver and checks the JSON answers together
 * with the state left behind in the engine. The fixture writes a small scene to a scratch folder,
 * loads it and puts a Driver on top. Most tests send single commands through Handle; those about
 * line limits, flushing and quitting use Run with streams. Two stream buffers, Bursts and Flushes,
 * make visible when input is awaited and when output is let out.
 */
#include "driver/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <streambuf>
#include <vector>

#include "ScratchDir.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/EngineTypes.h"
#include "engine/Input.h"
#include "engine/PreferenceStore.h"
#include "engine/Registry.h"
#include "engine/SceneManager.h"
#include "../engine/NestedJson.h"

namespace wt {
namespace {

using nlohmann::json;

// A component with state that the tests can read directly, to see whether a click or a call really
// reached it.
class Counter : public Component {
public:
    int count = 0;
    std::string label;
    void Add(int n) { count += n; }
    void Reset() { count = 0; }
    // The names given here are the ones commands and onClick bindings use. Add takes an argument
    // and Reset takes none, so both forms of call are covered.
    static void Describe(TypeBuilder<Counter>& t) {
        t.Field("count", &Counter::count).Field("label", &Counter::label);
        t.Method("Add", &Counter::Add).Method("Reset", &Counter::Reset);
    }
};

// Six objects in all. Play adds 5 to Score's counter; Locked and Hidden cannot be pressed, one for
// not being interactable and the other for being inactive.
const char* kScene = R"({"objects": [
  {"name": "Canvas", "children": [
    {"name": "Title", "tag": "Label", "components": [{"type": "Text", "text": "Wildtrail"}]},
    {"name": "Play", "components": [
      {"type": "Button", "onClick": [{"target": "Score", "component": "Counter", "method": "Add", "arg": 5}]}]},
    {"name": "Locked", "components": [{"type": "Button", "interactable": false}]},
    {"name": "Hidden", "active": false, "components": [{"type": "Button"}]}
  ]},
  {"name": "Score", "components": [{"type": "Counter", "label": "coins"}]}
]})";

class DriverTest : public ::testing::Test {
protected:
    // The order matters: the types, Counter included, must be registered and the files written
    // before the scene that names them is loaded.
    void SetUp() override {
        RegisterEngineTypes();
        Registry::Register<Counter>("Counter");
        std::filesystem::create_directories(root_ / "assets/Scenes");
        std::ofstream(root_ / "assets/Scenes/Main.json") << kScene;
        std::ofstream(root_ / "assets/Scenes.json") << R"({"scenes": ["Main"]})";
        // One frame lasts 1/60 s, which the frame counts in the tests rely on.
        engine_ = std::make_unique<Engine>(Engine::Options{root_ / "data", root_ / "assets", 1.0 / 60.0, true});
        ASSERT_TRUE(engine_->scenes().LoadNow("Main"));
        driver_ = std::make_unique<Driver>(*engine_);
    }
    void TearDown() override {
        // The driver was built on a reference to the engine, so it goes first.
        driver_.reset();
        engine_.reset();
    }
    // Goes through text both ways, as a client's command would, so the encoding is tested as well.
    json Send(const json& command) { return json::parse(driver_->Handle(command.dump())); }
    // Looks the object up afresh on each call; the active scene must hold Score with its Counter,
    // as nothing is checked here.
    Counter& Score() { return *engine_->scenes().active().Find("Score")->GetComponent<Counter>(); }

    // Members are destroyed in reverse order, so the folder is declared first to outlive the
    // engine that uses it.
    ScratchDir root_{"driver"};
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Driver> driver_;
};

TEST_F(DriverTest, AdvanceCountsFramesAndSeconds) {
    json a = Send({{"cmd", "advance"}, {"frames", 3}});
    EXPECT_EQ(a["ok"], true);
    EXPECT_EQ(a["frame"], 3);
    // One second is 60 frames, on top of the 3 already run: frame 63, at 63 / 60 = 1.05 s.
    json b = Send({{"cmd", "advance"}, {"seconds", 1.0}});
    EXPECT_EQ(b["frame"], 63);
    EXPECT_NEAR(b["time"].get<double>(), 63.0 / 60.0, 1e-9);
    EXPECT_EQ(b["timeScale"], 1.0);
}

TEST_F(DriverTest, FindTreeGetAndText) {
    json f = Send({{"cmd", "find"}, {"path", "Main/Canvas/Title"}});
    EXPECT_EQ(f["exists"], true);
    EXPECT_EQ(f["tag"], "Label");
    EXPECT_EQ(f["components"], json::array({"Text"}));
    EXPECT_EQ(Send({{"cmd", "find"}, {"path", "Main/Canvas/Nope"}})["exists"], false);
    json hidden = Send({{"cmd", "find"}, {"path", "Main/Canvas/Hidden"}});
    EXPECT_EQ(hidden["active"], false);
    EXPECT_EQ(hidden["activeInHierarchy"], false);

    json tree = Send({{"cmd", "tree"}, {"path", "Main"}});
    // The tree lists inactive objects too, so Hidden is among the six. Parents come before their
    // children: Canvas is at index 0 and Title at 1.
    ASSERT_EQ(tree["objects"].size(), 6u);
    EXPECT_EQ(tree["objects"][1]["path"], "Main/Canvas/Title");

    EXPECT_EQ(Send({{"cmd", "text"}, {"path", "Main/Canvas/Title"}})["text"], "Wildtrail");
    EXPECT_EQ(Send({{"cmd", "get"}, {"path", "Main/Score"}, {"component", "Counter"}, {"field", "label"}})["value"],
              "coins");
    json target = Send({{"cmd", "get"}, {"path", "Main/Canvas/Play"}, {"component", "Button"}, {"field", "onClick"}});
    // The scene file says just "Score"; the answer gives the full path, which other commands
    // accept.
    EXPECT_EQ(target["value"][0]["target"], "Main/Score");
    EXPECT_EQ(Send({{"cmd", "scene"}}), json({{"ok", true}, {"name", "Main"}, {"buildIndex", 0}}));
}

TEST_F(DriverTest, ClickRunsBindingsAndIsRefusedWhenNotPressable) {
    EXPECT_EQ(Send({{"cmd", "click"}, {"path", "Main/Canvas/Play"}})["ok"], true);
    EXPECT_EQ(Score().count, 5);
    for (const char* path : {"Main/Canvas/Locked", "Main/Canvas/Hidden"}) {
        json r = Send({{"cmd", "click"}, {"path", path}});
        EXPECT_EQ(r["ok"], false) << path;
        EXPECT_TRUE(r.contains("error"));
    }
    EXPECT_EQ(Score().count, 5);
}

TEST_F(DriverTest, CallRunsBindableOperations) {
    EXPECT_EQ(
        Send({{"cmd", "call"}, {"path", "Main/Score"}, {"component", "Counter"}, {"method", "Add"}, {"arg", 7}})["ok"],
        true);
    EXPECT_EQ(Score().count, 7);
    EXPECT_EQ(Send({{"cmd", "call"}, {"path", "Main/Score"}, {"component", "Counter"}, {"method", "Reset"}})["ok"],
              true);
    EXPECT_EQ(Score().count, 0);
}

TEST_F(DriverTest, PrefsRoundTripWithTypes) {
    // Reading a key that was never set is no error: it answers the type's zero and says that the
    // key does not exist.
    EXPECT_EQ(Send({{"cmd", "prefs.get"}, {"key", "TotalCash"}, {"type", "int"}}),
              json({{"ok", true}, {"value", 0}, {"exists", false}}));
    EXPECT_EQ(Send({{"cmd", "prefs.set"}, {"key", "TotalCash"}, {"type", "int"}, {"value", 1234}})["ok"], true);
    EXPECT_EQ(Send({{"cmd", "prefs.get"}, {"key", "TotalCash"}, {"type", "int"}})["value"], 1234);
    Send({{"cmd", "prefs.set"}, {"key", "Volume"}, {"type", "float"}, {"value", 0.5}});
    EXPECT_EQ(Send({{"cmd", "prefs.get"}, {"key", "Volume"}, {"type", "float"}})["value"], 0.5);
    Send({{"cmd", "prefs.set"}, {"key", "Name"}, {"type", "string"}, {"value", "girl"}});
    EXPECT_EQ(Send({{"cmd", "prefs.get"}, {"key", "Name"}, {"type", "string"}})["value"], "girl");
}

TEST_F(DriverTest, LogSinceMark) {
    json first = Send({{"cmd", "log"}, {"since", 0}});
    // Starting the engine may already have logged lines, so the test takes the current end as its
    // mark and expects exactly one line after it.
    std::uint64_t mark = first["next"];
    Debug::Log("the jeep starts");
    json later = Send({{"cmd", "log"}, {"since", mark}});
    EXPECT_EQ(later["lines"], json::array({"the jeep starts"}));
    EXPECT_EQ(later["next"], mark + 1);
}

TEST_F(DriverTest, BadCommandsGetErrorsAndPlayGoesOn) {
    // These fail at different stages: text that is not JSON, JSON that is not an object, unknown
    // commands, missing or mistyped arguments, names that lead nowhere, and values out of range.
    // The integer -2147483649 is one below the smallest 32-bit int, so it tests the exact limit.
    const std::vector<std::string> bad = {
        "not json",
        R"({"cmd": "advance", "seconds": 1e99999})", // a number too big for a double
        R"([1,2])",
        R"({"cmd": "fly"})",
        R"({"cmd": "advance"})",
        R"({"cmd": "advance", "frames": "ten"})",
        R"({"cmd": "advance", "frames": -1})",
        R"({"cmd": "find"})",
        R"({"cmd": "get", "path": "Main/Nowhere", "component": "Counter", "field": "count"})",
        R"({"cmd": "get", "path": "Main/Score", "component": "Jeep", "field": "count"})",
        R"({"cmd": "get", "path": "Main/Score", "component": "Counter", "field": "speed"})",
        R"({"cmd": "call", "path": "Main/Score", "component": "Counter", "method": "Add", "arg": "five"})",
        R"({"cmd": "call", "path": "Main/Score", "component": "Counter", "method": "Add"})",
        R"({"cmd": "call", "path": "Main/Score", "component": "Counter", "method": "Fly"})",
        R"({"cmd": "prefs.set", "key": "TotalCash", "type": "int", "value": "lots"})",
        R"({"cmd": "prefs.get", "key": "TotalCash", "type": "double"})",
        R"({"cmd": "tree", "path": "NoScene"})",
        R"({"cmd": "log", "since": -4})",
        // Beyond what the store keeps: a wrapped int or an infinite float must not be stored.
        R"({"cmd": "prefs.set", "key": "TotalCash", "type": "int", "value": 99999999999})",
        R"({"cmd": "prefs.set", "key": "TotalCash", "type": "int", "value": -2147483649})",
        R"({"cmd": "prefs.set", "key": "TotalCash", "type": "float", "value": 1e300})",
        // Past the bound of one advance: refused at once, not served for minutes.
        R"({"cmd": "advance", "frames": 100000000})",
        R"({"cmd": "advance", "seconds": 1000000})",
        // Nested deep enough to overflow the stack of any recursive copy of the command.
        R"({"cmd": "find", "path": )" + testing::NestedArrays(100000) + "}",
        R"({"cmd": "find", "path": )" + testing::NestedObjects(70000) + "}",
    };
    // Handle must answer each line with an error in JSON; an exception escaping it would fail the
    // test.
    for (const std::string& line : bad) {
        json r = json::parse(driver_->Handle(line));
        EXPECT_EQ(r["ok"], false) << line;
        EXPECT_TRUE(r["error"].is_string()) << line;
    }
    // A refused command must leave no trace: the counter is untouched, none of the rejected values
    // was stored under TotalCash, and no frame ran, not even part of the huge advances.
    EXPECT_EQ(Score().count, 0);
    EXPECT_FALSE(engine_->prefs().HasKey("TotalCash"));
    EXPECT_EQ(engine_->time().frameCount, 0u);
    EXPECT_EQ(Send({{"cmd", "advance"}, {"frames", 1}})["ok"], true);
    // The widest values that fit are stored as they are.
    EXPECT_EQ(Send({{"cmd", "prefs.set"}, {"key", "TotalCash"}, {"type", "int"}, {"value", 2147483647}})["ok"], true);
    EXPECT_EQ(engine_->prefs().GetInt("TotalCash"), 2147483647);
}

TEST_F(DriverTest, PrefsSetAnswersOkOnlyOnceTheValueIsCommitted) {
    // The fixture's pair is replaced by one with another data folder, taken down in the same order
    // as in TearDown.
    driver_.reset();
    engine_.reset();
    // With a plain file in its place, the folder "blocked/data" cannot be created, so nothing can
    // be saved. The new engine loads no scene, as the prefs commands need none.
    std::ofstream(root_ / "blocked") << "a file where the data folder would be";
    engine_ = std::make_unique<Engine>(Engine::Options{root_ / "blocked" / "data", root_ / "assets", 1.0 / 60.0, true});
    driver_ = std::make_unique<Driver>(*engine_);
    json r = Send({{"cmd", "prefs.set"}, {"key", "TotalCash"}, {"type", "int"}, {"value", 5}});
    EXPECT_EQ(r["ok"], false);
    EXPECT_NE(r["error"].get<std::string>().find("not committed: the value is kept in memory only"), std::string::npos)
        << r;
    // The value can still be read after the failed commit: "ok" tells whether it was saved, not
    // whether it was taken.
    EXPECT_EQ(Send({{"cmd", "prefs.get"}, {"key", "TotalCash"}, {"type", "int"}})["value"], 5);
    // The same value again changes nothing, and is still not on disk.
    EXPECT_EQ(Send({{"cmd", "prefs.set"}, {"key", "TotalCash"}, {"type", "int"}, {"value", 5}})["ok"], false);
}

TEST_F(DriverTest, ALineBeyondTheBoundIsRefusedUnreadAndServingGoesOn) {
    // The filler alone reaches the limit and the JSON around it goes beyond. The second command
    // shows that reading resumes right after the newline of the long line.
    std::istringstream in(R"({"cmd":"find","path":")" + std::string(Driver::kMaxLineBytes, 'x') + "\"}\n" +
                          R"({"cmd":"advance","frames":1})" + "\n");
    std::ostringstream out;
    driver_->Run(in, out);
    std::istringstream answers(out.str());
    std::string tooLong, next;
    ASSERT_TRUE(std::getline(answers, tooLong));
    ASSERT_TRUE(std::getline(answers, next));
    // 16777216 is 16 * 1024 * 1024. The literal pins the limit, so changing kMaxLineBytes means
    // changing this text.
    EXPECT_EQ(json::parse(tooLong)["error"], "a command line holds at most 16777216 bytes");
    // Frame 1 shows that the second command was carried out.
    EXPECT_EQ(json::parse(next)["frame"], 1);
}

// Input arriving in bursts, as from a client that pipelines a few commands and then waits.
class Bursts : public std::streambuf {
public:
    Bursts(std::vector<std::string> bursts, std::function<void()> onPause)
        : bursts_(std::move(bursts)), onPause_(std::move(onPause)) {}

protected:
    // The stream calls this when it has used up its characters. One burst is handed over per call,
    // and end of input is reported once they run out. Bursts must not be empty, since the first
    // character is returned.
    int_type underflow() override {
        if (next_ == bursts_.size()) return traits_type::eof();
        // Not called before the first burst or at the end of input, so two bursts make exactly one
        // pause.
        if (next_ > 0) onPause_(); // the reader waits for the next burst here
        current_ = bursts_[next_++];
        // The stream reads straight from current_, so that string must stay unchanged until the
        // next call.
        setg(current_.data(), current_.data(), current_.data() + current_.size());
        // to_int_type keeps a character with its high bit set from being taken for end of input.
        return traits_type::to_int_type(current_[0]);
    }

private:
    std::vector<std::string> bursts_;
    std::function<void()> onPause_;
    std::size_t next_ = 0;
    std::string current_;
};

// Output that notes how many answer lines each flush let out.
class Flushes : public std::stringbuf {
public:
    // One entry per flush, each the total number of lines written so far, not those added since
    // the last one.
    std::vector<long> lines;
    long flushed() const { return lines.empty() ? 0 : lines.back(); }

protected:
    // Flushing an ostream ends up here. str() returns the whole output so far, which makes the
    // counts cumulative.
    int sync() override {
        const std::string text = str();
        lines.push_back(std::count(text.begin(), text.end(), '\n'));
        // Zero means success; -1 would put the stream in a failed state.
        return 0;
    }
};

TEST_F(DriverTest, PipelinedAnswersGoOutTogetherWhenTheInputPauses) {
    Flushes answers;
    std::vector<long> flushedAtPauses;
    // The first burst holds three commands and the second one. The callback notes how many answers
    // were out at the moment the reader had to wait.
    Bursts bursts(
        {"{\"cmd\":\"scene\"}\n{\"cmd\":\"advance\",\"frames\":1}\n{\"cmd\":\"scene\"}\n", "{\"cmd\":\"scene\"}\n"},
        [&] { flushedAtPauses.push_back(answers.flushed()); });
    std::istream in(&bursts);
    std::ostream out(&answers);
    driver_->Run(in, out);
    EXPECT_EQ(flushedAtPauses, (std::vector<long>{3})) << "every answer is out before the wait";
    // A total of 1 or 2 would mean that answers were flushed one by one instead of together.
    for (long n : {1, 2}) EXPECT_EQ(std::count(answers.lines.begin(), answers.lines.end(), n), 0) << n;
    // The fourth answer has no pause after it, so it must go out by the time Run returns.
    EXPECT_EQ(answers.flushed(), 4);
}

TEST_F(DriverTest, AnAnswerLeadsWithOkAndKeepsItsFieldsInKeyOrder) {
    // This command hands back its own "fields" object, which lets the cases choose exactly what an
    // answer has to carry.
    driver_->AddCommand("fields", [](const json& c) { return c.value("fields", json::object()); });
    const std::pair<const char*, const char*> cases[] = {
        {R"({"cmd":"fields","fields":{"b":[1,{"z":1,"a":"x"}],"a":null}})",
         R"({"ok":true,"a":null,"b":[1,{"a":"x","z":1}]})"},
        {R"({"cmd":"fields","fields":{}})", R"({"ok":true})"},
        {R"({"cmd":"fields","fields":{"ok":"mine","c":1}})", R"({"ok":"mine","c":1})"},
        {R"({"cmd":"nothing"})", R"({"ok":false,"error":"unknown command 'nothing'"})"},
    };
    // Compares the raw text, because parsing the answer would lose the order under test. In the
    // third case the command's own "ok" takes the place of the default rather than appearing
    // twice.
    for (const auto& [line, answer] : cases) EXPECT_EQ(driver_->Handle(line), answer) << line;
}

TEST_F(DriverTest, RunServesUntilQuitAndKeysReachInput) {
    // The blank line after the first command must be passed over without an answer. The advance
    // after quit must not be read as a command.
    std::istringstream in(R"({"cmd":"key","key":"P"})"
                          "\n\n"
                          R"({"cmd":"advance","frames":1})"
                          "\n"
                          R"({"cmd":"quit"})"
                          "\n"
                          R"({"cmd":"advance","frames":1})"
                          "\n");
    std::ostringstream out;
    driver_->Run(in, out);
    std::istringstream answers(out.str());
    std::string line;
    int count = 0;
    while (std::getline(answers, line)) {
        EXPECT_EQ(json::parse(line)["ok"], true) << line;
        ++count;
    }
    // One answer each for key, advance and quit.
    EXPECT_EQ(count, 3); // nothing is served after quit
    EXPECT_EQ(engine_->time().frameCount, 1u);
    // The key still reads as down after the frame has run.
    EXPECT_TRUE(engine_->input().down("P"));
}

} // namespace
} // namespace wt
