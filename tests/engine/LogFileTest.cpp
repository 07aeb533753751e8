/*
 * Checks the size limit of the log file on disk and the limited history of lines kept in memory,
 * writing thousands of lines through the static Debug interface into a scratch directory.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "engine/Debug.h"

namespace wt {
namespace {

namespace fs = std::filesystem;

class LogFileTest : public ::testing::Test {
protected:
    // Keeps the thousands of test lines out of the test output; TearDown turns it on again for
    // later tests.
    void SetUp() override { Debug::SetStderr(false); }
    void TearDown() override {
        Debug::OpenFile("");
        Debug::SetStderr(true);
    }
    // Zero is the current log; 1 gives "wildtrail.log.1", the file turned over last.
    fs::path Log(int old = 0) const { return dir_ / (old ? "wildtrail.log." + std::to_string(old) : "wildtrail.log"); }
    ScratchDir dir_{"log"};
};

TEST_F(LogFileTest, TheLogTurnsOverAtOneMegabyteKeepingTwoOldFiles) {
    constexpr std::uintmax_t kBound = 1 << 20;
    // A log grown by earlier runs is turned over as the run opens it.
    std::ofstream(Log()) << std::string(kBound, 'x') << "\n";
    ASSERT_TRUE(Debug::OpenFile(Log().string()));
    EXPECT_EQ(fs::file_size(Log(1)), kBound + 1);
    EXPECT_EQ(fs::file_size(Log()), 0u);

    // Five megabytes of one long run: never more than three files, none much over the bound.
    const std::string line(1000, 'y');
    // 5120 lines of just over 1000 bytes, more than three files can hold.
    for (int k = 0; k < 5 * 1024; ++k) Debug::Log(line + std::to_string(k));
    EXPECT_FALSE(fs::exists(Log(3)));
    // A file may pass the bound by one line: 1000 characters, up to four digits and the line end.
    for (int old : {0, 1, 2}) EXPECT_LE(fs::file_size(Log(old)), kBound + line.size() + 8) << old;
    std::ifstream newest(Log());
    std::string last, read;
    while (std::getline(newest, read)) last = read;
    EXPECT_EQ(last, line + std::to_string(5 * 1024 - 1)) << "the newest lines are in the log itself";
}

TEST_F(LogFileTest, TheDriversHistoryKeepsTheLatestLinesAndItsMarksGoOn) {
    const std::uint64_t start = Debug::Mark();
    for (int k = 0; k < 3000; ++k) Debug::Log("line " + std::to_string(k));
    std::uint64_t next = 0;
    const std::vector<std::string> kept = Debug::Since(start, &next);
    // Marks count every line written, also the 1000 that the history has already dropped.
    EXPECT_EQ(next, start + 3000);
    ASSERT_EQ(kept.size(), 2000u);
    EXPECT_EQ(kept.back(), "line 2999");
    EXPECT_EQ(Debug::Since(next - 1, &next), std::vector<std::string>{"line 2999"});
}

} // namespace
} // namespace wt
