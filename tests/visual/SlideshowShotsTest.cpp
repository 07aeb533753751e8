/*
 * Plays the Memories branch of level 4 and checks by pixel colour that six frames cover the screen
 * one after another, then that the branch switches itself off. The expected colours are read from
 * the frames' own Images before any time passes, so they follow the level file.
 */
#include "ShippedScene.h"
#include "engine/Image.h"

namespace wt {
namespace {

class SlideshowShotsTest : public ShippedScene {};

// The share of the screen showing a picture frame's colour.
double Covered(const RgbImage& photo, const Color& c) {
    // Truncated to whole bytes: 0.5 becomes 127, and the tolerance of 3 below then accepts 124 to
    // 130.
    const int r = int(c.r * 255), g = int(c.g * 255), b = int(c.b * 255);
    int n = 0;
    for (int y = 0; y < photo.height; ++y)
        for (int x = 0; x < photo.width; ++x) {
            const auto p = photo.At(x, y);
            if (std::abs(p[0] - r) <= 3 && std::abs(p[1] - g) <= 3 && std::abs(p[2] - b) <= 3) ++n;
        }
    return double(n) / (photo.width * photo.height);
}

// Scripts are kept here, since Strip would leave only the parts that draw and animate. Frames 1 to
// 5 are children of Frame_0.
TEST_F(SlideshowShotsTest, EveryFrameFillsTheScreenInTurnAndTheEndCallsMemoriesDone) {
    GameObject& memories = LoadBranch(4, "Memories", true);
    GameObject& first = memories.transform().Find("Frame_0")->gameObject();
    std::vector<Color> colours;
    colours.push_back(first.GetComponent<Image>()->color);
    for (int k = 1; k < 6; ++k)
        colours.push_back(
            first.transform().Find("Frame_" + std::to_string(k))->gameObject().GetComponent<Image>()->color);
    // Runs a step of its own, so it comes before Frame_0 is switched on and stays out of the time
    // counted in shown.
    FaceCamera(memories, 5, 0);

    // Time counts from here: steps of 1.2 s, then 3 s each up to 16.2, and a last 2.3 s to 18.5.
    first.SetActive(true); // as the slideshow's sequence does
    double shown = 0;
    for (int k = 0; k < 6; ++k) {
        const double middle = k * 3.0 + 1.2; // each frame holds the screen for 3 s after its fade-in
        StepSeconds(middle - shown);
        shown = middle;
        const RgbImage photo = Shot("slideshow_" + std::to_string(k));
        EXPECT_GT(Covered(photo, colours[k]), 0.85) << "frame " << k;
    }
    EXPECT_TRUE(memories.activeSelf());
    StepSeconds(18.5 - shown);
    EXPECT_FALSE(memories.activeSelf()) << "MemoriesDone ends the slideshow at the clip's end";
}

} // namespace
} // namespace wt
