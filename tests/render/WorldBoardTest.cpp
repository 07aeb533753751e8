/*
 * Checks a canvas standing in the world by looking at single pixels where known world points land.
 * One scene is loaded and then changed in place, first by moving the crate and then by turning the
 * board, with a new photo after each change.
 */
#include <gtest/gtest.h>

#include "RenderScene.h"
#include "engine/Transform.h"
#include "render/Photo.h"
#include "render/Renderer.h"

namespace wt {
namespace {

// A 4 x 2 m board 10 m ahead of the camera: red on its left half, green on its
// right, and a blue crate that can be moved in front of it.
constexpr const char* kBoardScene = R"([
  {"name": "Camera", "components": [{"type": "Camera", "backgroundColor": [0, 0, 0]}]},
  {"name": "Air", "components": [{"type": "RenderSettings", "fog": false}]},
  {"name": "Crate", "position": [-1, 0, 30], "components": [
     {"type": "MeshRenderer", "mesh": "Box", "color": [0, 0, 1], "unlit": true}]},
  {"name": "Board", "position": [0, 0, 10], "components": [
     {"type": "WorldCanvas", "size": [4, 2], "pixelsPerMetre": 50}], "children": [
     {"name": "Left", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
                                     {"type": "Image", "color": [1, 0, 0]}]},
     {"name": "Right", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                      {"type": "Image", "color": [0, 1, 0]}]}]}
])";

class WorldBoardTest : public RenderScene {
protected:
    // Photos are taken offscreen, so no display is needed.
    WorldBoardTest() { RenderSystem::Install(engine(), Renderer::Mode::Offscreen); }

    std::array<std::uint8_t, 3> Seen(Vector3 world) {
        // Takes a new photo on each call, so a moved object shows without a Step in between.
        const RgbImage photo = Photo::FromScreen();
        const auto [x, y] = PixelOf(world, photo.width, photo.height);
        return photo.At(x, y);
    }
};

TEST_F(WorldBoardTest, ABoardReadsTheRightWayRoundIsHiddenFromBehindAndBehindNearerShapes) {
    using Rgb = std::array<std::uint8_t, 3>;
    LoadScene(kBoardScene);
    const Vector3 left{-1, 0, 10}, right{1, 0, 10};
    EXPECT_EQ(Seen(left), (Rgb{255, 0, 0}));
    EXPECT_EQ(Seen(right), (Rgb{0, 255, 0}));

    // From the camera at the origin, the line to the red point passes x = -0.5 at z = 5 and the
    // line to the green point passes x = 0.5, so the crate covers only the first.
    Find("Crate").transform().SetPosition({-1, 0, 5});
    EXPECT_EQ(Seen(left), (Rgb{0, 0, 255})) << "the nearer crate hides the board";
    EXPECT_EQ(Seen(right), (Rgb{0, 255, 0}));

    Find("Board").transform().SetEulerAngles({0, 180, 0});
    // Looks at the right half because the crate still covers the left. Drawn from behind, this
    // point would be red; black is the camera's background.
    EXPECT_EQ(Seen(right), (Rgb{0, 0, 0})) << "a board seen from behind is not drawn";
}

} // namespace
} // namespace wt
