// Recording a run and replaying it: the program itself, as a player and a developer run it.
#include <fstream>
#include <regex>

#include "ProgramFixture.h"
#include "ProgramRun.h"
#include "RunRecord.h"

namespace wt::testing {
namespace {

using nlohmann::json;

// Sets the frame length as well as the time, so a script can mix frame rates within one run.
json AdvanceFor(double seconds, double dt) { return Cmd("advance", {{"seconds", seconds}, {"dt", dt}}); }
json Input(std::vector<std::string> events) { return Cmd("input", {{"events", events}}); }

// Records a run into one file and replays it, whole or altered, in fresh folders. The record lies
// in dir_ itself, outside the folders of the runs, so each replay can reach it without sharing the
// player's data.
class ReplayTest : public ProgramFixture {
protected:
    std::filesystem::path Record() const { return dir_ / "run.rec"; }

    // A window's run: uneven frames, the mouse clicking the menu's Settings button, a key.
    ProgramRun RecordWindowRun() {
        // Each advance takes as many frames as cover its time, rounded up: 3 / 0.013 gives 231, 3
        // / 0.029 gives 104, then 3, 89, 2 and 137, together 566. The tests below name that total,
        // so a change to any time or dt here changes it there.
        return RunDriven(dir_ / "player",
                         {AdvanceFor(3, 0.013), AdvanceFor(3, 0.029), Input({"mouse 640 169 1280", "press -1 640 169"}),
                          AdvanceFor(0.05, 0.021), Input({"release -1 640 169"}), AdvanceFor(1.5, 0.017),
                          Input({"key down Escape"}), AdvanceFor(0.04, 0.031), Input({"key up Escape"}),
                          AdvanceFor(1.5, 0.011)},
                         "--seed 3 --record '" + Record().string() + "'");
    }

    ProgramRun Replay(const std::filesystem::path& record, const std::string& args = "", const std::string& input = "",
                      const std::string& env = "") {
        // The counter gives every replay a folder of its own, so no preferences or logs from an
        // earlier replay can influence the next.
        static int runs = 0;
        return RunProgram(dir_ / ("replay" + std::to_string(++runs)), "--replay '" + record.string() + "' " + args,
                          input, env);
    }

    // Returns the lines alone and drops the cut flag and the error text, so callers that depend on
    // the content check the lines themselves.
    std::vector<std::string> Lines(const std::filesystem::path& record) const {
        bool cut = false;
        std::string error;
        return RunRecord::ReadLines(record, cut, error);
    }

    // The tail is written without a newline, which makes it a torn last line, as a run killed in
    // mid-write would leave.
    void Write(const std::filesystem::path& file, const std::vector<std::string>& lines, std::string tail = "") const {
        std::ofstream out(file, std::ios::binary);
        for (const std::string& l : lines) out << l << '\n';
        out << tail;
    }

    static long long Checksums(const std::vector<std::string>& lines) {
        return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("s "); });
    }
};

TEST_F(ReplayTest, AWindowRunWithUnevenFramesKeysAndClicksReplaysBitForBit) {
    ProgramRun recorded = RecordWindowRun();
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    const std::vector<std::string> lines = Lines(Record());
    ASSERT_FALSE(lines.empty());
    // Closed records are compressed.
    std::ifstream raw(Record(), std::ios::binary);
    // 0x1f is a control character, so the file cannot begin with a line of plain text.
    ASSERT_EQ(raw.get(), 0x1f);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "i press -1 640 169"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "i key down Escape"), lines.end());
    // Seventeen significant digits are enough to restore any double exactly; a shorter form could
    // replay a slightly different frame time.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "f 0.029000000000000001"), lines.end());

    const ProgramRun replayed = Replay(Record());
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_NE(replayed.out.find("replay: 566 frames, " + std::to_string(Checksums(lines)) + " checksums, ok"),
              std::string::npos)
        << replayed.out << replayed.err;

    // Stopped at the end, the replayed game shows what the click did: the settings over the menu.
    const ProgramRun inspected =
        Replay(Record(), "--replay-until 566",
               CommandLines({Cmd("find", {{"path", "Menu/MenuCanvas/MainMenu"}}), Cmd("advance", {{"frames", 0}})}));
    ASSERT_EQ(inspected.status, 0) << inspected.err;
    // Only the two commands sent are answered, as Replay goes through RunProgram, which appends no
    // log request. Advancing by 0 frames reads the frame counter without moving the game.
    ASSERT_EQ(inspected.answers.size(), 2u);
    EXPECT_EQ(inspected.answers[0]["active"], false);
    EXPECT_EQ(inspected.answers[1]["frame"], 566);
    // With commands being answered on standard output, the verdict is expected on standard error
    // instead.
    EXPECT_NE(inspected.err.find("checksums, ok"), std::string::npos);
}

TEST_F(ReplayTest, ARecordCutAnywhereReplaysToItsLastWholeLine) {
    ASSERT_EQ(RecordWindowRun().status, 0);
    const std::vector<std::string> lines = Lines(Record());
    const std::vector<std::string> half(lines.begin(), lines.begin() + static_cast<long>(lines.size() / 2));
    // A frame line is either a bare "f" or "f " with a time, so both forms are counted to get the
    // number of frames in the kept half.
    long long frames =
        std::count(half.begin(), half.end(), "f") +
        std::count_if(half.begin(), half.end(), [](const std::string& l) { return l.starts_with("f "); });
    // A killed run leaves plain lines with a torn last one; a compressed record can lose its tail too.
    Write(dir_ / "plain.rec", half, "s jeep=no");
    std::ifstream packed(Record(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(packed)), std::istreambuf_iterator<char>());
    // Half of the compressed bytes ends somewhere inside the stream, not at a line, and how many
    // frames can still be unpacked is not known beforehand. That is why the check below asks only
    // for more than zero, while the plain record must give the exact count.
    std::ofstream(dir_ / "packed.rec", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    for (const char* name : {"plain.rec", "packed.rec"}) {
        SCOPED_TRACE(name);
        const ProgramRun run = Replay(dir_ / name);
        // A cut record is reported on standard error but still counts as a success, as long as the
        // part that is left replays correctly.
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.err.find("the record was cut"), std::string::npos) << run.err;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(run.out, m, std::regex("replay: (\\d+) frames, \\d+ checksums, ok"))) << run.out;
        if (std::string(name) == "plain.rec")
            EXPECT_EQ(std::stoll(m[1]), frames);
        else
            EXPECT_GT(std::stoll(m[1]), 0);
    }
}

TEST_F(ReplayTest, ARecordOfOtherContentOrSettingsIsRefused) {
    ASSERT_EQ(RecordWindowRun().status, 0);
    std::filesystem::copy(WT_SOURCE_ASSETS, dir_ / "assets", std::filesystem::copy_options::recursive);
    // The level is changed in a copy, leaving the source assets alone. A trailing space does not
    // alter what the JSON means, yet it must be enough to have the record refused.
    std::ofstream(dir_ / "assets" / "Levels" / "Level_0.json", std::ios::app) << " ";
    std::ofstream(dir_ / "settings.json") << R"({"sdkKey":"another"})";
    // Each case changes one thing against the same record. The last shows that a setting given
    // through the environment counts just like one from a settings file.
    struct Case {
        std::string args, env, says;
    } cases[] = {
        {"", "WILDTRAIL_ASSETS='" + (dir_ / "assets").string() + "'", "other content"},
        {"--settings '" + (dir_ / "settings.json").string() + "'", "", "other settings"},
        {"", "WILDTRAIL_PRIVACYPOLICYLINK='https://example.org/other'", "other settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const ProgramRun run = Replay(Record(), c.args, "", c.env);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("cannot replay: the record was made with " + c.says), std::string::npos) << run.err;
        // No replay line at all means the refusal came before any verdict on frames.
        EXPECT_EQ(run.out.find("replay:"), std::string::npos);
    }
}

TEST_F(ReplayTest, AChangedServiceAnswerIsCaughtAtItsFrame) {
    ASSERT_EQ(RecordWindowRun().status, 0);
    std::vector<std::string> lines = Lines(Record());
    long long frame = 0;
    bool changed = false;
    // Frames are counted up to the altered answer, so with three frame lines above it the mismatch
    // is expected at frame 3. Stopping at the first match leaves the later answers as recorded,
    // and this one is the first that can differ.
    for (std::string& l : lines) {
        if (l == "f" || l.starts_with("f ")) ++frame;
        if (l == "a ads.load interstitial fill") {
            l = "a ads.load interstitial nofill";
            changed = true;
            break;
        }
    }
    // If the recorded run never loaded an interstitial, there would be nothing to alter and the
    // rest would prove nothing.
    ASSERT_TRUE(changed);
    Write(dir_ / "changed.rec", lines);
    const ProgramRun run = Replay(dir_ / "changed.rec");
    // Status 2 means the replay ran and diverged, whereas a record that is refused outright ends
    // with 1. The edited record supplies the 'recorded' side of the message, and the game's real
    // answer is the 'replayed' one.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("replay: mismatch at frame " + std::to_string(frame) +
                           ": ads.load recorded 'ads.load interstitial nofill', replayed 'ads.load interstitial fill'"),
              std::string::npos)
        << run.err;
}

TEST_F(ReplayTest, ALevelPlayedByThePlayerBotReplaysWithEveryChecksum) {
    const ProgramRun played = RunProgram(
        dir_ / "player", "--headless --autoplay --as-player --levels 0 --seed 11 --record '" + Record().string() + "'");
    ASSERT_EQ(played.status, 0) << played.err;
    const std::vector<std::string> lines = Lines(Record());
    // A floor on the number of checksums, so that agreement in the replay covers a good stretch of
    // play and not just a few samples.
    ASSERT_GT(Checksums(lines), 60);
    const ProgramRun replayed = Replay(Record());
    EXPECT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_NE(replayed.out.find(std::to_string(Checksums(lines)) + " checksums, ok"), std::string::npos)
        << replayed.out << replayed.err;
    // Compares the outcome as well as the checksums: both runs must report the same completed
    // levels in their summaries.
    EXPECT_EQ(replayed.Summary()["levels_completed"], played.Summary()["levels_completed"]);
}

} // namespace
} // namespace wt::testing
