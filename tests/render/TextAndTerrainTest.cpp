/*
 * Checks text layout against measured glyph edges, and terrain against heights and areas worked
 * out by hand. The text test needs only a font, while the terrain tests load small scenes through
 * the RenderScene fixture and read the components directly, without taking a photo. The mesh test
 * adds up triangles seen from above, so holes, overlaps and wrongly turned faces show without any
 * drawing.
 */
#include <gtest/gtest.h>

#include "RenderScene.h"
#include "render/FontCache.h"
#include "render/Terrain.h"
#include "render/TerrainMeshCache.h"
#include "render/TextLayout.h"

namespace wt {
namespace {

TEST(TextLayoutTest, WrapsToTheWidthAndAlignsEachLine) {
    FontCache fonts;
    const Font* font = fonts.Get(20);
    ASSERT_NE(font, nullptr) << "fonts-dejavu-core is installed by scripts/setup";
    const PixelRect box{100, 100, 180, 200};
    const std::string text = "Drive to the next checkpoint\nbefore dark";
    const auto lines = TextLayout::Wrap(*font, TextLayout::DecodeUtf8(text), box.width);
    // The first sentence is too wide for 180 pixels and breaks at least once; the newline adds the
    // last line.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back(), U"before dark") << "the newline starts its own line";
    for (const auto& l : lines) EXPECT_LE(TextLayout::Width(*font, l), box.width);

    for (TextAlignment a : {TextAlignment::UpperLeft, TextAlignment::MiddleCenter, TextAlignment::LowerRight}) {
        const auto placed = TextLayout::Lay(*font, text, box, a);
        // Start values far outside the box on the wrong side, so the first glyph replaces all
        // four.
        float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
        for (const auto& p : placed) {
            left = std::min(left, p.x + p.glyph->x0);
            right = std::max(right, p.x + p.glyph->x1);
            // Glyph offsets count downwards from the baseline while the box counts upwards, hence
            // the subtraction: with a baseline of 200, a y0 of -15 puts the top at 215.
            top = std::max(top, p.baseline - p.glyph->y0);
            bottom = std::min(bottom, p.baseline - p.glyph->y1);
        }
        SCOPED_TRACE(int(a));
        EXPECT_GE(left, box.x - 2);
        EXPECT_LE(right, box.xMax() + 2);
        if (a == TextAlignment::UpperLeft) {
            EXPECT_NEAR(left, box.x, 3);
            // A whole line height is allowed because the tallest glyph need not reach the top of
            // its line.
            EXPECT_NEAR(top, box.yMax(), font->lineHeight());
        }
        if (a == TextAlignment::LowerRight) {
            EXPECT_NEAR(right, box.xMax(), 3);
            EXPECT_NEAR(bottom, box.y, font->lineHeight());
        }
        if (a == TextAlignment::MiddleCenter) {
            EXPECT_NEAR((top + bottom) / 2, box.center().y, 6);
        }
    }
    // Broken UTF-8 reads as replacement characters and never runs past the end.
    EXPECT_EQ(TextLayout::DecodeUtf8("a\xC3"), U"a\uFFFD");
    // The first three bytes are one valid sequence, the euro sign. 0xFF can never occur in UTF-8
    // and becomes one replacement character, and the "!" after it must survive.
    EXPECT_EQ(TextLayout::DecodeUtf8("\xE2\x82\xAC\xFF!"), U"\u20AC\uFFFD!");
}

class TerrainTest : public RenderScene {};

TEST_F(TerrainTest, AuthoredGridIsSampledBetweenPointsAndSeededGridIsRepeatable) {
    LoadScene(R"([
      {"name": "Ramp", "position": [10, 1, 20], "components": [
         {"type": "Terrain", "resolution": 2, "size": [10, 4, 10], "heights": [0, 1, 0, 1]}]},
      {"name": "HillsA", "components": [{"type": "Terrain", "resolution": 17, "seed": 3}]},
      {"name": "HillsB", "components": [{"type": "Terrain", "resolution": 17, "seed": 3}]},
      {"name": "Odd", "components": [{"type": "Terrain", "resolution": 3, "heights": [0.5]}]}])");
    // Heights run along x first, so 0, 1, 0, 1 rises from the -x edge to the +x edge at both ends
    // of z. World height is the object's y plus the sample times the size's y: at x = 12.5, a
    // quarter of the way from 10 to 20, that is 1 + 0.25 * 4 = 2.
    const Terrain& ramp = *Find("Ramp").GetComponent<Terrain>();
    EXPECT_FLOAT_EQ(ramp.SampleHeight(10, 20), 1) << "the -x edge is low";
    EXPECT_FLOAT_EQ(ramp.SampleHeight(20, 25), 5) << "the +x edge is high";
    EXPECT_FLOAT_EQ(ramp.SampleHeight(12.5f, 27), 2) << "a quarter of the way up";
    EXPECT_FLOAT_EQ(ramp.SampleHeight(-5, 0), 1) << "outside: the terrain's own height";

    const auto& a = Find("HillsA").GetComponent<Terrain>()->grid();
    const auto& b = Find("HillsB").GetComponent<Terrain>()->grid();
    ASSERT_EQ(a.heights.size(), 17u * 17u);
    EXPECT_EQ(a.heights, b.heights);
    const auto [low, high] = std::minmax_element(a.heights.begin(), a.heights.end());
    EXPECT_GE(*low, 0);
    EXPECT_LE(*high, 20);
    EXPECT_GT(*high - *low, 2) << "hills, not a table";

    // The result is dropped: the call makes sure the grid has been asked for before the log is
    // searched. A resolution of 3 needs 9 heights and the scene gives one.
    Find("Odd").GetComponent<Terrain>()->grid();
    EXPECT_TRUE(LogContains("1 heights for a 3x3 grid", LogType::Warning));
}

TEST_F(TerrainTest, EveryLevelOfDetailCoversTheWholeGroundFacingUp) {
    // 70 points: the last tiles are partial and no coarse step divides them evenly.
    LoadScene(R"([{"name": "Hills", "components": [
        {"type": "Terrain", "resolution": 70, "size": [300, 25, 200], "seed": 5}]}])");
    const Terrain& hills = *Find("Hills").GetComponent<Terrain>();
    std::vector<TerrainMeshCache::Tile> tiles;
    float tileSize = 0;
    const MeshData mesh = TerrainMeshCache::Build(hills, tiles, tileSize);
    ASSERT_EQ(tiles.size(), 9u);
    for (int level = 0; level < TerrainMeshCache::kLevels; ++level) {
        // Summed over all tiles of one level. Each triangle counts with its area seen from above,
        // so a slope adds only its footprint and the total must be 300 x 200, however coarse the
        // level.
        double area = 0;
        for (const auto& tile : tiles) {
            const auto& r = tile.levels[level];
            for (int i = r.firstIndex; i < r.firstIndex + r.indexCount; i += 3) {
                const auto* a = mesh.vertices[mesh.indices[i]].position;
                const auto* b = mesh.vertices[mesh.indices[i + 1]].position;
                const auto* c = mesh.vertices[mesh.indices[i + 2]].position;
                // The y of cross(b - a, c - a): up for ground that faces the sky.
                const double up = (b[2] - a[2]) * (c[0] - a[0]) - (b[0] - a[0]) * (c[2] - a[2]);
                // The small negative margin takes up rounding, above all for upright triangles,
                // whose exact value is 0. Refusing negative values also keeps an overturned
                // triangle from cancelling out an overlap in the sum.
                ASSERT_GE(up, -1e-3) << "level " << level << " triangle faces down";
                area += up / 2; // skirts stand upright and add nothing
            }
        }
        EXPECT_NEAR(area, 300.0 * 200.0, 1) << "level " << level;
    }
    EXPECT_EQ(TerrainMeshCache::LevelFor(0, tileSize, 0), 0);
    // The third argument acts as a lower limit: at distance 0 the level would be 0, but 1 is
    // returned.
    EXPECT_EQ(TerrainMeshCache::LevelFor(0, tileSize, 1), 1) << "Low quality never draws the finest";
    EXPECT_EQ(TerrainMeshCache::LevelFor(100 * tileSize, tileSize, 0), TerrainMeshCache::kLevels - 1);
}

} // namespace
} // namespace wt
