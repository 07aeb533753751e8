/*
 * Gives the drawing tests a common fixture, a JSON scene and one set of pixel checks. A test loads
 * the scene, takes a photo by the route it is testing and passes it to ExpectTestScene, so
 * pictures from different routes are held to the same numbers. Those checks repeat positions and
 * colours from the JSON as literals, so a change to one has to be made in the other.
 */
#pragma once

#include <array>
#include <string>

#include "PixelOf.h"
#include "TestWorld.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "render/Camera.h"
#include "render/CameraView.h"
#include "render/DrivingControls.h"
#include "render/RenderSystem.h"
#include "render/RenderTypes.h"
#include "render/RgbImage.h"

namespace wt {

// The test scene every drawing test looks at: sky, seeded terrain, a sunlit box turned
// so that one face takes the sun and the other does not, a red label and a yellow
// button that writes into a second label when pressed.
inline constexpr const char* kTestScene = R"([
  {"name": "Camera", "position": [0, 1, -6], "components": [
     {"type": "Camera", "fieldOfView": 60, "backgroundColor": [0.4, 0.6, 0.9]}]},
  {"name": "Sun", "rotation": [25, -73, 0], "components": [{"type": "Light", "intensity": 1}]},
  {"name": "Air", "components": [{"type": "RenderSettings", "fog": false, "ambientLight": [0.3, 0.3, 0.3]}]},
  {"name": "Ground", "position": [-50, -1.5, -20], "components": [
     {"type": "Terrain", "resolution": 33, "size": [100, 1, 100], "seed": 7,
      "lowColor": [0.2, 0.6, 0.2], "highColor": [0.25, 0.65, 0.2]}]},
  {"name": "Crate", "position": [0, 1, 0], "rotation": [0, 45, 0], "scale": [2, 2, 2], "components": [
     {"type": "MeshRenderer", "mesh": "Box", "color": [0.8, 0.8, 0.8]}]},
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
     {"name": "Title", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
         "anchoredPosition": [20, -20], "sizeDelta": [420, 90]},
        {"type": "Text", "text": "WILDTRAIL", "fontSize": 64, "color": [1, 0, 0], "alignment": 3}]},
     {"name": "Status", "components": [
        {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
         "anchoredPosition": [-20, -20], "sizeDelta": [300, 40]},
        {"type": "Text", "text": "", "fontSize": 24}]},
     {"name": "Go", "components": [
        {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
         "anchoredPosition": [-40, 40], "sizeDelta": [200, 80]},
        {"type": "Image", "color": [1, 0.85, 0]},
        {"type": "Button", "onClick": [{"target": "Canvas/Status", "component": "Text",
                                        "method": "SetText", "arg": "clicked"}]}],
      "children": [
        {"name": "Label", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
           {"type": "Text", "text": "GO", "fontSize": 30, "color": [0, 0, 0], "alignment": 4}]}]}]}
])";

class RenderScene : public TestWorld {
protected:
    // The driving controls and the quality level are set through static calls, so a value left by
    // an earlier test in the process could carry over; the game controller test, for one, ends in
    // mode 1. Setting them here gives each test the same start.
    RenderScene() {
        RegisterRenderTypes();
        DrivingControls::SetVisible(false);
        DrivingControls::SetMode(0);
        engine().application().SetScreenSize(1280, 720);
        Application::SetQualityLevel(2);
    }

    void LoadScene(const std::string& json = kTestScene) {
        Load(json, "RenderTest");
        Step();
    }

    // Hides TestWorld::Find and turns its pointer into a reference. The check is an EXPECT because
    // gtest's ASSERT macros return no value and cannot stand in a function that must return one.
    GameObject& Find(const std::string& path) {
        GameObject* o = TestWorld::Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    static int Brightness(std::array<std::uint8_t, 3> p) { return p[0] + p[1] + p[2]; }

    // Pixels of a UI rectangle (y up, as the UI lays out) that match a colour.
    static int CountNear(const RgbImage& photo, const PixelRect& r, std::array<int, 3> rgb, int tolerance) {
        int n = 0;
        for (int y = int(r.y); y < int(r.yMax()); ++y)
            for (int x = int(r.x); x < int(r.xMax()); ++x) {
                // Photo rows count from the top, so y = 40 in a photo 720 high is row 679. Nothing
                // is clipped here: the rectangle has to lie within the photo.
                const auto p = photo.At(x, photo.height - 1 - y);
                if (std::abs(p[0] - rgb[0]) <= tolerance && std::abs(p[1] - rgb[1]) <= tolerance &&
                    std::abs(p[2] - rgb[2]) <= tolerance)
                    ++n;
            }
        return n;
    }

    // The checks both the offscreen and the window photo must pass.
    void ExpectTestScene(const RgbImage& photo) {
        ASSERT_EQ(photo.width, Application::screenWidth());
        ASSERT_EQ(photo.height, Application::screenHeight());
        const auto sky = photo.At(photo.width / 2, 2);
        // The camera's background of 0.4, 0.6, 0.9 times 255 gives 102, 153 and 229.5.
        EXPECT_NEAR(sky[0], 102, 3);
        EXPECT_NEAR(sky[1], 153, 3);
        EXPECT_NEAR(sky[2], 230, 3);

        // The crate's faces, a little inside their centres.
        const auto lit = PixelOf({0.6f, 1.2f, -0.6f}, photo.width, photo.height);
        const auto shaded = PixelOf({-0.6f, 1.2f, -0.6f}, photo.width, photo.height);
        const int litBrightness = Brightness(photo.At(lit[0], lit[1]));
        const int shadedBrightness = Brightness(photo.At(shaded[0], shaded[1]));
        EXPECT_GT(litBrightness, shadedBrightness + 120) << "lit face vs shaded face";
        EXPECT_GT(shadedBrightness, 60) << "ambient light keeps the shaded face visible";

        // The ground below the crate is green.
        const auto ground = photo.At(photo.width / 2, photo.height - 5);
        EXPECT_GT(ground[1], ground[0] + 40);
        EXPECT_GT(ground[1], ground[2] + 40);

        const float h = float(photo.height);
        EXPECT_GT(CountNear(photo, {20, h - 110, 420, 90}, {255, 0, 0}, 10), 800) << "the red title";
        // The button hangs from the lower right corner, so an offset of -40 and a width of 200 put
        // its left edge at width - 240. It covers 200 x 80 = 16000 pixels, and more than half must
        // be yellow, which leaves room for the label.
        const PixelRect go{float(photo.width) - 240, 40, 200, 80};
        EXPECT_GT(CountNear(photo, go, {255, 217, 0}, 6), 8000) << "the yellow button";
        EXPECT_GT(CountNear(photo, go, {0, 0, 0}, 30), 100) << "its black label";
    }
};

} // namespace wt
