/*
 * Checks PNG encoding and decoding in memory and through files, comparing pixels exactly. Good
 * pictures go out and back through one file name; damaged data and unusable paths must instead
 * return an empty or false result, with the reason in the error string where that is checked. The
 * fixture's scratch directory also lets the tests see what a write leaves behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ScratchDir.h"
#include "render/Png.h"

namespace wt {
namespace {

class PngTest : public ::testing::Test {
protected:
    ScratchDir dir{"png"};
};

// Red follows x, green follows y and blue mixes both, so mirrored, flipped or transposed pictures
// differ from the original. The casts wrap at 256: at x = 37, red is 259 - 256 = 3.
RgbImage Gradient(int w, int h) {
    RgbImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &image.pixels[(y * w + x) * 3];
            p[0] = std::uint8_t(x * 7);
            p[1] = std::uint8_t(y * 11);
            p[2] = std::uint8_t(x ^ y);
        }
    return image;
}

TEST_F(PngTest, RoundTripKeepsEveryPixelAndTheTopRowFirst) {
    // Odd widths (rows not 4-byte aligned), one pixel, and pictures tall enough to be
    // deflated in several bands.
    const std::pair<int, int> sizes[] = {{37, 21}, {1, 1}, {2, 300}, {640, 360}, {1280, 720}};
    // One name serves all the sizes, so each write after the first must replace an existing file,
    // and the directory must end with a single entry.
    const auto file = dir / "Screenshot_1.png";
    for (const auto& [w, h] : sizes) {
        const RgbImage original = Gradient(w, h);
        std::string error;
        ASSERT_TRUE(Png::Write(file, original, &error)) << w << "x" << h << ": " << error; // over the last one
        auto back = Png::Read(file, &error);
        ASSERT_TRUE(back) << w << "x" << h << ": " << error;
        EXPECT_EQ(back->width, w);
        EXPECT_EQ(back->height, h);
        EXPECT_EQ(back->pixels, original.pixels) << w << "x" << h;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "nothing left beside it";
}

TEST_F(PngTest, DamagedOrMissingFilesAndUnwritablePathsFailWithAReason) {
    std::vector<std::uint8_t> bytes = Png::Encode(Gradient(16, 16));
    ASSERT_FALSE(bytes.empty());
    struct Case {
        const char* what;
        std::vector<std::uint8_t> data;
    };
    std::vector<std::uint8_t> truncated(bytes.begin(), bytes.begin() + bytes.size() / 2);
    std::vector<std::uint8_t> scrambled = bytes;
    // Starting at 40 spares the 8-byte signature and the 25-byte header chunk, 33 bytes in all.
    // The data still looks like a PNG, and the damage has to be noticed further in.
    for (std::size_t i = 40; i < scrambled.size(); i += 3) scrambled[i] ^= 0x5A;
    const Case cases[] = {
        {"empty", {}}, {"not a png", {'h', 'e', 'l', 'l', 'o'}}, {"cut short", truncated}, {"scrambled", scrambled}};
    // The empty case may pass a null pointer with size 0, since an empty vector need not own any
    // storage; Decode has to refuse that as well.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Png::Decode(c.data.data(), c.data.size(), &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    std::string error;
    EXPECT_FALSE(Png::Read(dir / "absent.png", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Png::Write(dir / "no-such-dir" / "x.png", Gradient(2, 2), &error));
    EXPECT_FALSE(std::filesystem::exists(dir / "no-such-dir")) << "no directories are made";
    // The target exists but is a directory, so the failure must also clear away the temporary
    // file, whose name is the target's with ".part" added.
    EXPECT_FALSE(Png::Write(dir, Gradient(2, 2), &error)) << "a directory is no file";
    EXPECT_FALSE(std::filesystem::exists(dir.path().string() + ".part")) << "the part written is taken away";
    EXPECT_FALSE(Png::Write(dir / "empty.png", RgbImage{}, &error)) << "an empty picture";
}

} // namespace
} // namespace wt
