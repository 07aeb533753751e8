// The photo album end to end: the autopilot plays the whole story on a fresh data folder,
// and level 5's memories slideshow shows the photos this same run took.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kFrames = 6;          // the slideshow's frames in level 5
constexpr int kStorySeconds = 1500; // past the end of the autopilot's whole story
const std::string kMemories = "Gameplay/Level_4/Memories";

std::string FramePath(int k) {
    return k == 0 ? kMemories + "/Frame_0" : kMemories + "/Frame_0/Frame_" + std::to_string(k);
}

// Each game second: the first frame's state, then every frame's picture.
std::vector<json> WatchEverySecond() {
    std::vector<json> commands;
    for (int s = 0; s < kStorySeconds; ++s) {
        commands.push_back({{"cmd", "advance"}, {"seconds", 1}});
        commands.push_back({{"cmd", "find"}, {"path", FramePath(0)}});
        for (int k = 0; k < kFrames; ++k)
            commands.push_back({{"cmd", "get"}, {"path", FramePath(k)}, {"component", "Image"}, {"field", "sprite"}});
    }
    return commands;
}

TEST(AlbumTest, TheMemoriesShowThePhotosOfThisRun) {
    const wt::ScratchDir dir("album");
    const wt::testing::ProgramRun run = wt::testing::RunDriven(dir, WatchEverySecond(), "--autoplay");

    // The pictures on the frames the first time the slideshow is on screen.
    std::vector<std::string> shown;
    const std::size_t group = 2 + kFrames;
    for (std::size_t i = 0; i + group <= run.answers.size() && shown.empty(); i += group) {
        const json& first = run.answers[i + 1];
        if (!first.value("activeInHierarchy", false)) continue;
        for (int k = 0; k < kFrames; ++k) shown.push_back(run.answers[i + 2 + k].value("value", ""));
    }
    ASSERT_FALSE(shown.empty()) << "the memories never showed";

    // A fresh folder: the album's pictures are the photos in the order this run saved them.
    int photos = 0;
    while (fs::exists(dir / "data" / ("Screenshot_" + std::to_string(photos + 1) + ".png"))) ++photos;
    ASSERT_GT(photos, 0) << "the story took no photos";
    for (int k = 0; k < kFrames; ++k) {
        if (k < photos)
            EXPECT_EQ(shown[k], "Album/" + std::to_string(k + 1)) << "frame " << k;
        else
            EXPECT_EQ(shown[k].rfind("Album/", 0), std::string::npos) << "frame " << k << " has no photo to show";
    }
}

} // namespace
