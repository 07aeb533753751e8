/*
 * Checks that the sprite store hands pictures back unchanged and that refused input leaves it as
 * it was. Sprites is reached through static calls and shared by the tests, so the fixture clears
 * it after each one.
 */
#include <gtest/gtest.h>

#include "render/Png.h"
#include "render/Sprites.h"

namespace wt {
namespace {

// The channels differ so that a mix-up of their order shows: a shade of 40 gives 40, 20, 215.
RgbImage Shade(int w, int h, std::uint8_t shade) {
    RgbImage image(w, h);
    image.Fill(shade, shade / 2, 255 - shade);
    return image;
}

class SpritesTest : public ::testing::Test {
protected:
    ~SpritesTest() override { Sprites::Clear(); }
};

TEST_F(SpritesTest, PicturesComeBackWhetherAddedAsPixelsOrAsPng) {
    // Neither picture is square, so swapped width and height would be noticed.
    const RgbImage pixels = Shade(7, 3, 40), encoded = Shade(5, 9, 200);
    Sprites::Add("Pixels", pixels);
    std::string error;
    ASSERT_TRUE(Sprites::AddPng("Encoded", Png::Encode(encoded), &error)) << error;
    for (const auto& [name, original] : {std::pair{"Pixels", &pixels}, std::pair{"Encoded", &encoded}}) {
        const Sprites::Entry* entry = Sprites::Find(name);
        ASSERT_TRUE(entry) << name;
        EXPECT_EQ(entry->width, original->width) << name;
        EXPECT_EQ(entry->height, original->height) << name;
        EXPECT_EQ(entry->Picture().pixels, original->pixels) << name;
    }
}

TEST_F(SpritesTest, ADamagedPngIsRefusedAndTheNameKeepsItsPicture) {
    Sprites::Add("Photo", Shade(4, 4, 90));
    // Taken before the refused calls, so that the comparison at the end also catches an entry that
    // was replaced and not just one whose pixels changed.
    const std::uint64_t revision = Sprites::Find("Photo")->revision;
    std::vector<std::uint8_t> damaged = Png::Encode(Shade(4, 4, 10));
    // Half the bytes keep the start of a real PNG but lose its end, unlike the two letters tried
    // further down.
    damaged.resize(damaged.size() / 2);
    std::string error;
    EXPECT_FALSE(Sprites::AddPng("Photo", damaged, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Sprites::AddPng("Other", {'n', 'o'}, &error));
    EXPECT_EQ(Sprites::Find("Other"), nullptr);
    // A photo encoded here is taken on its header's word, which must give its size.
    EXPECT_FALSE(Sprites::AddEncoded("Photo", {5, 4, Png::Encode(Shade(4, 4, 10))}, &error));
    EXPECT_FALSE(Sprites::AddEncoded("Photo", {4, 4, {'n', 'o'}}, &error));
    ASSERT_TRUE(Sprites::AddEncoded("Fresh", EncodedPhoto::Of(Shade(4, 4, 10)), &error));
    EXPECT_EQ(Sprites::Find("Fresh")->Picture().pixels, Shade(4, 4, 10).pixels);
    EXPECT_EQ(Sprites::Find("Photo")->revision, revision);
    EXPECT_EQ(Sprites::Find("Photo")->Picture().pixels, Shade(4, 4, 90).pixels);
}

} // namespace
} // namespace wt
