/*
 * Checks drawing a photo in a separate process, both as one blocking call that hands back pixels
 * and as an object started first and finished later that hands back PNG bytes. The drawing
 * callback runs in the child; its picture, its log lines and the way it ended reach the parent as
 * an out parameter, new Debug entries and a Result. Tests that look at the log take a Debug mark
 * before the child starts, so lines logged earlier don't count.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "engine/Debug.h"
#include "render/PhotoProcess.h"
#include "render/Png.h"

namespace wt {
namespace {

RgbImage Striped(int w, int h) {
    RgbImage image(w, h);
    // The pattern repeats every 251 bytes, which is no row length used here, so a shifted or
    // swapped row shows up in a comparison. Byte 9, for example, is 279 % 251 = 28.
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>(i * 31 % 251);
    return image;
}

std::vector<std::string> LinesSince(std::uint64_t mark) { return Debug::Since(mark, nullptr); }

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

TEST(PhotoProcessTest, AnswersWithTheChildsPictureAndItsLogLines) {
    Debug::SetStderr(false);
    // Captured by reference, yet expected to stay 0: the child writes to its own copy of this
    // process's memory.
    int touched = 0;
    const std::uint64_t mark = Debug::Mark();
    RgbImage picture;
    const auto result = PhotoProcess::Draw(
        40, 30,
        [&touched]() -> std::optional<RgbImage> {
            touched = 1; // the child's own copy
            Debug::Log("drawn in the child");
            Debug::LogWarning("a warning from the child");
            return Striped(40, 30);
        },
        picture);
    ASSERT_EQ(result, PhotoProcess::Result::Drawn);
    EXPECT_EQ(touched, 0) << "the drawing ran in another process";
    EXPECT_EQ(picture.width, 40);
    EXPECT_EQ(picture.height, 30);
    EXPECT_EQ(picture.pixels, Striped(40, 30).pixels);
    EXPECT_EQ(LinesSince(mark), (std::vector<std::string>{"drawn in the child", "[warning] a warning from the child"}));
}

TEST(PhotoProcessTest, APhotoKeptAsAFileArrivesWholeAsItsPngWhileThisProcessGoesOn) {
    Debug::SetStderr(false);
    const auto started = std::chrono::steady_clock::now();
    PhotoProcess process(
        640, 360,
        []() -> std::optional<RgbImage> {
            // Slower than this process takes to come back for it.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return Striped(640, 360);
        },
        PhotoProcess::Form::Png);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200)) << "not waited for";
    std::vector<std::uint8_t> png;
    ASSERT_EQ(process.Finish(png), PhotoProcess::Result::Drawn);
    const std::optional<RgbImage> picture = Png::Decode(png.data(), png.size());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixels, Striped(640, 360).pixels);
    EXPECT_EQ(png, Png::Encode(Striped(640, 360))) << "the file's bytes are those this process would write";
    // A marker value: the second Finish must repeat the result without writing to the vector, so
    // these two bytes have to survive.
    png = {1, 2};
    EXPECT_EQ(process.Finish(png), PhotoProcess::Result::Drawn) << "the same result again";
    EXPECT_EQ(png, (std::vector<std::uint8_t>{1, 2})) << "and nothing handed twice";
}

TEST(PhotoProcessTest, ChildWithoutAPictureOrThatDiesGivesNone) {
    Debug::SetStderr(false);
    struct Case {
        const char* name;
        PhotoProcess::Drawing drawing;
        PhotoProcess::Result result;
        const char* logged;
    };
    // NoPicture is for a callback that returned but gave nothing usable, such as 8x8 when 16x16
    // was asked for. Failed is for a child that ended before its callback could return.
    const Case cases[] = {
        {"no GL",
         []() -> std::optional<RgbImage> {
             Debug::LogError("no OpenGL here");
             return std::nullopt;
         },
         PhotoProcess::Result::NoPicture, "[error] no OpenGL here"},
        {"wrong size", []() -> std::optional<RgbImage> { return Striped(8, 8); }, PhotoProcess::Result::NoPicture,
         "wrong size"},
        {"crash",
         []() -> std::optional<RgbImage> {
             // Restores the default action, so that the raise kills the child even if a handler
             // was inherited from the parent.
             std::signal(SIGSEGV, SIG_DFL);
             std::raise(SIGSEGV);
             return Striped(16, 16);
         },
         PhotoProcess::Result::Failed, "died of signal 11"},
        {"failed exit", []() -> std::optional<RgbImage> { ::_exit(3); }, PhotoProcess::Result::Failed,
         "the photo process failed"},
        {"failed exit that said why",
         []() -> std::optional<RgbImage> {
             Debug::LogError("out of texture memory");
             ::_exit(3);
         },
         PhotoProcess::Result::Failed, "[error] out of texture memory"},
    };
    for (const Case& c : cases) {
        const std::uint64_t mark = Debug::Mark();
        // Starts at 2x2, a size no case draws, so a width still 2 afterwards shows that the
        // failure did not touch the caller's picture.
        RgbImage picture = Striped(2, 2);
        EXPECT_EQ(PhotoProcess::Draw(16, 16, c.drawing, picture), c.result) << c.name;
        EXPECT_EQ(picture.width, 2) << c.name << ": the picture is left alone";
        EXPECT_TRUE(Contains(LinesSince(mark), c.logged)) << c.name;
    }
}

} // namespace
} // namespace wt
