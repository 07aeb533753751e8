#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ScratchDir.h"

namespace wt {
namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 20;
constexpr int kKills = 60;
constexpr int kMaxDelayUs = 30000;
constexpr int kNothingStored = -1;

std::string IntKey(int i) { return "k" + std::to_string(i); }
float FloatFor(int frame) { return static_cast<float>(frame) + 0.5f; }
std::string StringFor(int frame) { return "frame-" + std::to_string(frame); }

// What one game frame saves: every key carries the frame, so a torn commit shows as a mix.
void SaveFrame(PreferenceStore& prefs, int frame) {
    for (int i = 0; i < kKeys; ++i) prefs.SetInt(IntKey(i), frame);
    prefs.SetFloat("f", FloatFor(frame));
    prefs.SetString("s", StringFor(frame));
}

// A game component that saves progress in every Update, as gameplay code does.
class FrameSaver : public Component {
public:
    int frame = 0;
    void Update() override { SaveFrame(Engine::current().prefs(), frame); }
};

// Runs engine frames until killed; reports a frame only after the engine's end-of-frame commit.
[[noreturn]] void RunWriter(const fs::path& db, int firstFrame, int reportFd) {
    Engine engine({db.parent_path(), {}, 1.0 / 60.0, true});
    FrameSaver* saver = GameObject::Create("Saver")->AddComponent<FrameSaver>();
    for (int frame = firstFrame;; ++frame) {
        saver->frame = frame;
        engine.Step();
        if (engine.prefs().HasPendingChanges()) _exit(2);
        if (write(reportFd, &frame, sizeof frame) != static_cast<ssize_t>(sizeof frame)) _exit(3);
    }
}

struct Writer {
    pid_t pid = -1;
    int reportFd = -1;
};

Writer StartWriter(const fs::path& db, int firstFrame) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        RunWriter(db, firstFrame, fds[1]);
    }
    close(fds[1]);
    if (pid < 0) close(fds[0]);
    return {pid, pid < 0 ? -1 : fds[0]};
}

// Kills the writer and returns the last frame it reported, or fallback when it reported none.
int KillWriter(const Writer& writer, int fallback) {
    kill(writer.pid, SIGKILL);
    int status = 0;
    waitpid(writer.pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer stopped on its own, status " << status;

    std::vector<char> bytes;
    char buffer[4096];
    for (ssize_t n; (n = read(writer.reportFd, buffer, sizeof buffer)) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + n);
    close(writer.reportFd);
    EXPECT_EQ(bytes.size() % sizeof(int), 0u);
    if (bytes.size() < sizeof(int)) return fallback;
    int last = 0;
    std::memcpy(&last, bytes.data() + bytes.size() - sizeof(int), sizeof(int));
    return last;
}

// Opens the store after a kill and returns the one frame all its keys agree on.
int StoredFrame(const fs::path& db) {
    PreferenceStore prefs(db);
    EXPECT_FALSE(prefs.HasPendingChanges());
    int frame = prefs.GetInt(IntKey(0), kNothingStored);
    for (int i = 1; i < kKeys; ++i) EXPECT_EQ(prefs.GetInt(IntKey(i), kNothingStored), frame) << IntKey(i);
    if (frame == kNothingStored) {
        EXPECT_FALSE(prefs.HasKey("f") || prefs.HasKey("s"));
        return frame;
    }
    EXPECT_EQ(prefs.GetFloat("f"), FloatFor(frame));
    EXPECT_EQ(prefs.GetString("s"), StringFor(frame));
    return frame;
}

bool AnythingMovedAside(const fs::path& dir) {
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".damaged") != std::string::npos) return true;
    return false;
}

TEST(PrefsCrashTest, KilledWriterNeverLosesOrTearsACommittedFrame) {
    const ScratchDir dir("prefs-crash");
    const fs::path db = dir / "prefs.db";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, kMaxDelayUs);

    int stored = kNothingStored;
    for (int kill = 0; kill < kKills && !::testing::Test::HasFailure(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        // The store must be closed here: the writer opens its own connection after the fork.
        Writer writer = StartWriter(db, stored + 1);
        ASSERT_GT(writer.pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        int reported = KillWriter(writer, stored);

        int now = StoredFrame(db);
        ASSERT_FALSE(AnythingMovedAside(dir));
        // The frame after the last report may have committed just before the kill, never a later one.
        EXPECT_GE(now, reported);
        EXPECT_LE(now, reported + 1);
        stored = now;
    }
    EXPECT_GT(stored, kKills) << "the writers made too little progress to test anything";
}

} // namespace
} // namespace wt
