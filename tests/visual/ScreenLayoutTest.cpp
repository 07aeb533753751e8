// The layout check on small scenes: what counts as a control, what as an advert, and
// that a control under an advert is named together with it.
#include <gtest/gtest.h>

#include <string>

#include "RenderScene.h"
#include "engine/RectTransform.h"
#include "render/ScreenLayout.h"

namespace wt {
namespace {

// A menu strip with a banner slot at the bottom centre (320x50) and a native ad panel
// on the right whose own button belongs to the advert.
constexpr const char* kMenu = R"([
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
     {"name": "Play", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, PLAY_Y],
         "sizeDelta": [200, 60]},
        {"type": "Image"}, {"type": "Button"}]},
     {"name": "Faded", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, 20],
         "sizeDelta": [200, 60]},
        {"type": "CanvasGroup", "alpha": 0}, {"type": "Image"}, {"type": "Button"}]},
     {"name": "Volume", "components": [
        {"type": "RectTransform", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "anchoredPosition": [-200, 100],
         "sizeDelta": [300, 30]},
        {"type": "Image"}, {"type": "Slider"}]},
     {"name": "NativeAd", "tag": "Advert", "components": [
        {"type": "RectTransform", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "anchoredPosition": [-150, 0],
         "sizeDelta": [220, 160]},
        {"type": "Image"}],
      "children": [{"name": "Install", "components": [
        {"type": "RectTransform", "sizeDelta": [100, 40]}, {"type": "Image"}, {"type": "Button"}]}]},
     {"name": "Banner", "tag": "Advert", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
         "sizeDelta": [320, 50]},
        {"type": "Image"}]}]}
])";

class ScreenLayoutTest : public RenderScene {
protected:
    void LoadMenu(int playY) {
        std::string json = kMenu;
        json.replace(json.find("PLAY_Y"), 6, std::to_string(playY));
        LoadScene(json);
    }
};

TEST_F(ScreenLayoutTest, AButtonUnderTheBannerIsNamedWithIt) {
    LoadMenu(40); // 10 to 70 pixels up: into the 50-pixel banner
    const auto overlaps = ScreenLayout::Overlaps(1280, 720);
    ASSERT_EQ(overlaps.size(), 1u);
    EXPECT_EQ(overlaps[0].control.name, "Untitled/Canvas/Play");
    EXPECT_EQ(overlaps[0].advert.name, "Untitled/Canvas/Banner");
    EXPECT_EQ(overlaps[0].advert.rect, (PixelRect{480, 0, 320, 50}));
}

TEST_F(ScreenLayoutTest, ControlsClearOfTheSlotsPassAndAnAdvertsOwnButtonIsNoControl) {
    LoadMenu(90); // 60 to 120: touching nothing
    EXPECT_TRUE(ScreenLayout::Overlaps(1280, 720).empty());
    std::vector<std::string> names;
    for (const auto& c : ScreenLayout::Controls(1280, 720)) names.push_back(c.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Untitled/Canvas/Play", "Untitled/Canvas/Volume"}))
        << "the faded button and the native ad's own button are no controls";
    EXPECT_EQ(ScreenLayout::Adverts(1280, 720).size(), 2u);
}

TEST_F(ScreenLayoutTest, ALayoutClearInLandscapeCanMeetASlotInPortrait) {
    // The advert keeps its pixel size while the screen narrows: a button beside the
    // centre reaches under the native ad panel on a portrait screen.
    LoadMenu(90);
    auto* play = Find("Canvas/Play").GetComponent<RectTransform>();
    play->anchorMin = play->anchorMax = {0.5f, 0.5f};
    play->anchoredPosition = {250, 0};
    EXPECT_TRUE(ScreenLayout::Overlaps(1280, 720).empty());
    const auto overlaps = ScreenLayout::Overlaps(720, 1280);
    ASSERT_EQ(overlaps.size(), 1u);
    EXPECT_EQ(overlaps[0].control.name, "Untitled/Canvas/Play");
    EXPECT_EQ(overlaps[0].advert.name, "Untitled/Canvas/NativeAd");
}

TEST_F(ScreenLayoutTest, TheOnScreenDrivingControlsCountWhileTheyShow) {
    LoadMenu(90);
    DrivingControls::SetMode(0);
    EXPECT_TRUE(ScreenLayout::Overlaps(720, 1280).empty()) << "hidden driving controls cover nothing";
    DrivingControls::SetVisible(true);
    const auto controls = ScreenLayout::Controls(720, 1280);
    EXPECT_EQ(controls.size(), 2u + DrivingControls::Layout(0, 720, 1280).size());
    EXPECT_EQ(controls.back().name, "DrivingControls/Gas");
    DrivingControls::SetVisible(false);
}

} // namespace
} // namespace wt
