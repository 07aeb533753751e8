// A whole story played by the autopilot on the shipped content, watched as a player
// would: the drop-off's thanks are drawn, the story's moments are told once, and every
// photo the album keeps shows what its shot was about, not just sky and ground.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "ScratchDir.h"
#include "engine/FieldCodec.h"
#include "render/Png.h"

namespace wt::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kStep = 2; // game seconds between looks
constexpr int kSteps = 600; // far longer than a whole story
constexpr double kMinSubjectShare = 1.0 / 3;
const std::string kThanks = "Gameplay/Level_0/DropOff/ThankYou";

struct Chroma {
    double r, g;
};

Chroma ChromaOf(double r, double g, double b) {
    const double sum = r + g + b + 1e-9;
    return {r / sum, g / sum};
}

// The colours of the five courses' terrain, as their content paints it.
std::vector<Chroma> TerrainChromas() {
    std::vector<Chroma> out;
    for (int n = 0; n < 5; ++n) {
        std::ifstream in(fs::path(WT_SOURCE_ASSETS) / ("Levels/Level_" + std::to_string(n) + ".json"));
        const json level = json::parse(in);
        for (const json& child : level["children"])
            for (const json& c : child.value("components", json::array()))
                if (c["type"] == "Terrain") {
                    const std::vector<float> rgb = codec::NumbersInText(c["colors"], 3, "terrain colours");
                    for (std::size_t i = 0; i < rgb.size(); i += 3 * 7)
                        out.push_back(ChromaOf(rgb[i], rgb[i + 1], rgb[i + 2]));
                }
    }
    return out;
}

// Sky: bright and blue above all. Ground: the chromaticity of a terrain colour, whatever the light.
bool SkyOrGround(std::array<std::uint8_t, 3> p, const std::vector<Chroma>& ground) {
    const int r = p[0], g = p[1], b = p[2];
    if (b >= g && g >= r && b > 110) return true;
    if (r + g + b < 120) return false; // a dark shape is a thing: no sunlit ground is that dark
    const Chroma c = ChromaOf(r, g, b);
    for (const Chroma& t : ground)
        if (std::abs(c.r - t.r) < 0.03 && std::abs(c.g - t.g) < 0.03) return true;
    return false;
}

double SubjectShare(const RgbImage& photo, const std::vector<Chroma>& ground) {
    int other = 0, total = 0;
    for (int y = 0; y < photo.height; y += 4)
        for (int x = 0; x < photo.width; x += 4, ++total)
            if (!SkyOrGround(photo.At(x, y), ground)) ++other;
    return total ? static_cast<double>(other) / total : 0;
}

// Pixels of the story text's colour in the band where story lines stand.
int ThanksPixels(const RgbImage& shot) {
    int count = 0;
    const int top = shot.height * 35 / 100, bottom = shot.height * 55 / 100;
    for (int y = top; y < bottom; ++y)
        for (int x = shot.width / 4; x < shot.width * 3 / 4; ++x) {
            const auto p = shot.At(x, y);
            if (p[0] > 220 && p[1] > 200 && p[2] > 110 && p[2] < 190) ++count;
        }
    return count;
}

class StoryMomentsTest : public ::testing::Test {
protected:
    ScratchDir dir_{"story"};
};

TEST_F(StoryMomentsTest, AWholeStoryDrawsItsThanksTellsEachMomentOnceAndItsPhotosShowTheirSubjects) {
    // The story is the same every run: the first run finds when the thanks show, the second looks then.
    std::vector<json> watch = {Cmd("autoplay")};
    for (int i = 0; i < kSteps; ++i) {
        watch.push_back(Advance(kStep));
        watch.push_back(Cmd("find", {{"path", kThanks}}));
    }
    watch.push_back(Cmd("autoplay.state"));
    const ProgramRun run = RunDriven(dir_ / "watch", watch);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_GE(run.answers.size(), watch.size());
    EXPECT_EQ(run.answers[watch.size() - 1]["levelsCompleted"], 5) << run.answers[watch.size() - 1].dump();

    int thanksAt = -1;
    for (int i = 0; i < kSteps && thanksAt < 0; ++i)
        if (run.answers[2 + 2 * i].value("activeInHierarchy", false)) thanksAt = i + 1;
    ASSERT_GE(thanksAt, 0) << "the drop-off's thanks never showed";

    const std::string log = run.answers.back().dump();
    auto count = [&](const std::string& text) {
        int n = 0;
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("Story: the fuel tank is empty"), 1);
    EXPECT_GE(count("Story: a gorilla is knocked over"), 1);

    const std::vector<Chroma> ground = TerrainChromas();
    int photos = 0;
    for (const auto& entry : fs::directory_iterator(dir_ / "watch" / "data")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Screenshot_", 0) != 0) continue;
        ++photos;
        std::optional<RgbImage> photo = Png::Read(entry.path());
        ASSERT_TRUE(photo) << name;
        EXPECT_GT(SubjectShare(*photo, ground), kMinSubjectShare) << name << " is mostly sky and ground";
    }
    EXPECT_GE(photos, 5);

    std::vector<json> look = {Cmd("autoplay"), Advance(thanksAt * kStep + 0.5),
                              Cmd("screenshot", {{"file", (dir_ / "thanks.png").string()}})};
    const ProgramRun again = RunDriven(dir_ / "look", look);
    ASSERT_EQ(again.status, 0) << again.err;
    std::optional<RgbImage> shot = Png::Read(dir_ / "thanks.png");
    ASSERT_TRUE(shot);
    EXPECT_GT(ThanksPixels(*shot), 200) << "no \"Thank you for the tow!\" drawn";
}

} // namespace
} // namespace wt::testing
