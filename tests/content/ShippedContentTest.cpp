/*
 * Runs the content checks over the shipped scenes and templates and expects no complaint. Each
 * test then feeds the same check a small broken scene, to show that it does report the fault and
 * leaves sound objects alone. Files builds the shipped content, OverAll gathers one check's lines
 * across those files, and Lines joins them, so a failure prints the full list at once. The tables
 * at the top hold the agreed exceptions and needs that the field checks receive.
 */
#include <gtest/gtest.h>

#include "ContentChecks.h"
#include "TestWorld.h"

namespace wt {
namespace {

// Fields that stay empty in the content on purpose.
const std::vector<content::FieldException> kAllowedEmpty = {
    {"GameManager", "playerRespawnPoint", "set by the first checkpoint the jeep passes"},
    {"GameManager", "currentPlayer", "the jeep the spawn sequence builds"},
    {"VehicleCamera", "target", "the spawned jeep, set by the spawn sequence"},
    {"VehicleCamera", "trailer", "the towed jeep, set while the tow lasts"},
    {"JeepController", "vehicleController", "taken from its own object when first updated"},
    {"VehicleController", "body", "the Rigidbody on its own object"},
    {"VehicleController", "respawnPoint", "the game's checkpoints answer instead"},
    {"VehicleController", "spawnPoint", "the game's spawn points answer instead"},
    {"GorrilaDeath", "pathFollower", "the gorillas that can be run into stand still"},
    {"Setting", "controlSelector", "the pause panel's settings apply the mode when saved"},
    {"CheckLogo", "nativeAdHolder", "found on a parent object when created"},
    {"RemoteConfig", "rateUS", "the splash has no rate-us panel"},
    {"QBAnalysisManager", "remote_adsSettings", "filled by the remote fetch"},
    {"QBAnalysisManager", "remote_LowEndDevices", "filled by the remote fetch"},
    {"ScreenshotHandler", "cameraToUse", "the main camera, taken at start-up and at every photo"},
    {"EnableCheckpoint", "nextPoint", "the last gate of a stretch: what follows comes with the story"},
};

// Fields that name a place, not a thing: an empty object is all they need.
const std::vector<content::FieldException> kPlaces = {
    {"HelpGirl", "playerResetPoint", "where the jeep is put down for the tow"},
    {"ArmyCheckPost", "jeepResetPoint", "where the jeep is put down after the check"},
    {"ShotSubject", "subject", "a shot of the jeep names the place it stands, with its bounds"},
};

// A checkpoint list the story shows must hold checkpoints.
const std::vector<content::FieldNeed> kNeeds = {
    {"HelpGirl", "checkPointsAfterTochain", "checkPoint"},
    {"DeAttachPoint", "checkPointsAfterStayArea", "checkPoint"},
};

// Half of a 10 m road: its edges lie 5 m either side of the route line. Changing the width in the
// content tools means changing it here too.
constexpr float kRoadHalfWidth = 5; // as the content tools lay the road
// A subject must fill at least 5% of the frame, measured as a share from 0 to 1.
constexpr float kMinShotCover = 0.05f;

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

class ShippedContentTest : public TestWorld {
protected:
    // Runs once, before the first fixture of the suite is constructed, so the classes are known by
    // the time content is built.
    static void SetUpTestSuite() { ShippedContent::RegisterTypes(); }
    // Figures name their clips by content file, read from the engine's own assets.
    ShippedContentTest() { CopyShippedClips(WT_SOURCE_ASSETS); }

    // Builds the shipped files whose path starts with `under`. The default prefix matches every
    // path, while "Levels/" keeps the levels alone. Files are built anew on each call, so a test
    // with two checks keeps the result.
    static std::vector<ContentFile> Files(const std::string& under = "") {
        std::vector<ContentFile> files;
        // rfind with position 0 can match at the very start and nowhere else, which makes it a
        // starts-with test.
        for (const std::string& p : ShippedContent::ObjectFiles(WT_SOURCE_ASSETS))
            if (p.rfind(under, 0) == 0) files.push_back(ShippedContent::Load(WT_SOURCE_ASSETS, p));
        return files;
    }

    // Applies `check` to each file in turn and keeps the lines in file order. A check that needs
    // more than the file, such as an exception table, is wrapped in a lambda by the caller.
    template <class Check>
    static std::vector<std::string> OverAll(const std::vector<ContentFile>& files, Check check) {
        std::vector<std::string> out;
        // The vector that `check` returns lives until the inner loop ends, so its strings can be
        // moved out.
        for (const ContentFile& f : files)
            for (std::string& line : check(f)) out.push_back(std::move(line));
        return out;
    }
};

TEST_F(ShippedContentTest, EveryUiObjectHasACanvasAboveIt) {
    EXPECT_EQ(Lines(OverAll(Files(), [](const ContentFile& f) { return content::UiWithoutCanvas(f, {}); })), "");
    // Fine sits below a Canvas and must stay out of the report; Skip is a root with a Button and
    // nothing above it. The exact comparison proves both.
    const ContentFile broken = ShippedContent::FromText("Broken", R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"name": "Fine", "components": [{"type": "Text"}]}]},
        {"name": "Skip", "components": [{"type": "Button"}]}]})");
    EXPECT_EQ(Lines(content::UiWithoutCanvas(broken, {})),
              "Broken: Skip (Button) has no Canvas above it: it is neither drawn nor clickable\n");
}

TEST_F(ShippedContentTest, EveryFieldAScriptUsesIsSetAndLeadsToWhatItNeeds) {
    const std::vector<ContentFile> files = Files();
    EXPECT_EQ(Lines(OverAll(files, [](const ContentFile& f) { return content::EmptyFields(f, kAllowedEmpty); })), "");
    EXPECT_EQ(Lines(OverAll(files, [](const ContentFile& f) { return content::StandIns(f, kNeeds, kPlaces); })), "");

    // Each object here breaks one rule. Markers has a child, but it lacks the "checkPoint" tag
    // that kNeeds asks for; Drop is a bare object and is not listed in kPlaces; and SkipButton is
    // never given a value.
    const ContentFile broken = ShippedContent::FromText("Broken", R"({"objects": [
        {"name": "Girl", "components": [{"type": "HelpGirl", "checkPointsAfterTochain": "Markers", "DeAttachPoint": "Drop"}]},
        {"name": "Markers", "children": [{"name": "Post", "components": [{"type": "MeshRenderer"}]}]},
        {"name": "Drop"}]})");
    // The expectations search for single lines rather than compare the whole report, so further
    // findings about the same objects do not fail the test. The report is streamed to show what
    // was said instead.
    const std::string stand = Lines(content::StandIns(broken, kNeeds, kPlaces));
    EXPECT_NE(stand.find("HelpGirl.checkPointsAfterTochain leads to Markers, which holds no \"checkPoint\""),
              std::string::npos)
        << stand;
    EXPECT_NE(stand.find("HelpGirl.DeAttachPoint leads to Drop, an empty stand-in"), std::string::npos) << stand;
    const std::string empty = Lines(content::EmptyFields(broken, kAllowedEmpty));
    EXPECT_NE(empty.find("Broken: Girl HelpGirl.SkipButton is not set"), std::string::npos) << empty;
}

TEST_F(ShippedContentTest, EveryAudioSourceAScriptPlaysHasAClip) {
    EXPECT_EQ(Lines(OverAll(Files(), content::SilentAudioSources)), "");
    // Heli starts by itself without a clip and is the one fault. Quiet has no clip either, but
    // nothing plays it, and Fed is referred to by the AudioManager, so neither may be reported.
    const ContentFile broken = ShippedContent::FromText("Broken", R"({"objects": [
        {"name": "Heli", "components": [{"type": "AudioSource", "playOnAwake": true}]},
        {"name": "Quiet", "components": [{"type": "AudioSource", "playOnAwake": false}]},
        {"name": "Fed", "components": [{"type": "AudioSource", "playOnAwake": false}]},
        {"name": "Audio", "components": [{"type": "AudioManager", "musicAudioSource": "Fed", "audioSourceShorts": "Fed"}]}]})");
    EXPECT_EQ(Lines(content::SilentAudioSources(broken)), "Broken: Heli AudioSource is played but has no clip\n");
}

TEST_F(ShippedContentTest, EveryStoryTriggerMeetsTheRoadAcrossItsWidthWhereTheJeepCannotRollBackIntoIt) {
    EXPECT_EQ(Lines(OverAll(Files("Levels/"),
                            [](const ContentFile& f) { return content::TriggersOffTheRoad(f, kRoadHalfWidth); })),
              "");
    // A straight road along +z that climbs 20% after z = 50.
    const ContentFile broken = ShippedContent::FromText("Broken", R"({"objects": [
        {"name": "Route", "components": [{"type": "AutopilotRoute", "points": [[0, 0, 0], [0, 0, 50], [0, 10, 100]]}]},
        {"name": "Coin", "tag": "Coins", "position": [20, 0, 20],
         "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}]},
        {"name": "Gate", "tag": "checkPoint", "position": [3, 0, 30],
         "components": [{"type": "BoxCollider", "isTrigger": true, "size": [14, 6, 2]}]},
        {"name": "Girl", "tag": "HelpGirl", "position": [0, 0, 20],
         "components": [{"type": "BoxCollider", "isTrigger": true, "size": [14, 6, 2]}]},
        {"name": "Giraffes", "tag": "Giraffa", "position": [0, 0, 40],
         "components": [{"type": "BoxCollider", "isTrigger": true, "size": [24, 6, 2]}]},
        {"name": "NoFuel", "tag": "NoFuel", "position": [0, 0, 55],
         "components": [{"type": "BoxCollider", "isTrigger": true, "size": [30, 6, 2]}]}]})");
    // The road edges lie at x = -5 and 5. Coin's box spans 19 to 21, so its near side is 19 m from
    // the route line. Girl's box ends at 7, just 2 m past the edge where 6 are asked, while
    // Giraffes ends at 12 and passes. Gate covers -4 to 10 and passes too: a checkpoint is not
    // held to the margin. NoFuel is wide enough but stands at z = 55, where the road climbs 10 m
    // in 50.
    EXPECT_EQ(Lines(content::TriggersOffTheRoad(broken, kRoadHalfWidth)),
              "Broken: Coin (\"Coins\") stands 19 m from the road: no drive meets it\n"
              "Broken: Girl (\"HelpGirl\") does not reach 6 m past both edges of the road: a jeep cutting the bend "
              "drives by it\n"
              "Broken: NoFuel (\"NoFuel\") slows the jeep on a 20% grade: it rolls back into it\n");
}

// Girl has no renderer of her own, so her bounds must come from the Body child, a box from z = 8
// to 12. Near looks at it from z = 0 with Wall standing off to the side. Blocked stands at x = 10
// and is turned towards her, with Wall at x = 4.5 to 5.5 in between.
TEST_F(ShippedContentTest, EveryCutsceneShotFramesItsSubject) {
    const std::vector<ContentFile> files = Files();
    EXPECT_EQ(
        Lines(OverAll(files, [](const ContentFile& f) { return content::ShotsMissingTheirSubject(f, kMinShotCover); })),
        "");
    // A 4 m box seen from 10 m, from 200 m, from 10 m through a wall, and a camera with no subject.
    const ContentFile broken = ShippedContent::FromText("Broken", R"({"objects": [
        {"name": "Girl", "position": [0, 1, 10], "children": [{"name": "Body", "scale": [4, 4, 4], "components": [{"type": "MeshRenderer"}]}]},
        {"name": "Wall", "position": [5, 1, 10], "scale": [1, 10, 10], "components": [{"type": "MeshRenderer"}]},
        {"name": "Near", "position": [0, 1, 0], "components": [{"type": "Camera"}, {"type": "CutSceneCameraEvent"}, {"type": "ShotSubject", "subject": "Girl"}]},
        {"name": "Far", "position": [0, 1, -200], "components": [{"type": "Camera"}, {"type": "CutSceneCameraEvent"}, {"type": "ShotSubject", "subject": "Girl"}]},
        {"name": "Blocked", "position": [10, 1, 10], "rotation": [0, -90, 0], "components": [{"type": "Camera"}, {"type": "CutSceneCameraEvent"}, {"type": "ShotSubject", "subject": "Girl"}]},
        {"name": "Unnamed", "components": [{"type": "Camera"}, {"type": "CutSceneCameraEvent"}]}]})");
    const std::string lines = Lines(content::ShotsMissingTheirSubject(broken, kMinShotCover));
    // The good shot is checked by absence: no line may start with its name.
    EXPECT_EQ(lines.find("Broken: Near"), std::string::npos) << lines;
    // From more than 200 m away a 4 m box is so small that its share rounds to 0%, well under
    // kMinShotCover.
    EXPECT_NE(lines.find("Broken: Far at its start: Girl covers 0% of the frame"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Broken: Blocked at its start: Wall hides Girl"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Broken: Unnamed names no subject (ShotSubject)"), std::string::npos) << lines;
}

} // namespace
} // namespace wt
