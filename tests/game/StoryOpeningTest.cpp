/*
 * Plays the levels' opening cutscenes from small JSON templates and checks which shots, figures
 * and buttons are active on the way to the level start. Each test loads its template with
 * PlayLevel, then raises camera-end events, skips or does both, and steps frames so that the
 * sequence can react. Where the level start is awaited, 0.6 s is stepped to cover the fade, and
 * levelStarts in the base class tells how often the start event was raised. Each template is
 * rooted at Level_0, whichever level's script it carries, because PlayLevel stores it under that
 * name.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "StoryWorld.h"
#include "engine/AudioMixer.h"
#include "engine/Registry.h"
#include "game/Level1StartCutScene.h"
#include "game/Level2Start.h"
#include "game/Level4StartCutScene.h"

namespace wt {
namespace {

// Adds nothing to StoryWorld but a suite name of its own, apart from StoryOpeningShotsTest, which
// also needs a parameter.
class StoryOpeningTest : public StoryWorld {};

// Script fields refer to objects by their full path from the root, so renaming a child means
// changing both places. Cam1 and Planning begin active and the other children inactive, so when a
// test finds one of those switched on, the script has done it.
constexpr const char* kLevel1 = R"({"name": "Level_0", "children": [
    {"name": "Opening", "components": [{"type": "Level1StartCutScene", "camera1": "Level_0/Opening/Cam1",
        "camera2": "Level_0/Opening/Cam2", "PlaningCharaters": "Level_0/Opening/Planning",
        "MovingToJeepCharacters": "Level_0/Opening/Walking", "cutSceneMusic": "Level_0/Opening/Music",
        "SkipButton": "Level_0/Opening/Skip",
        "PlayrCars": ["Level_0/Opening/Car0", "Level_0/Opening/Car1", "Level_0/Opening/Car2"]}],
     "children": [{"name": "Cam1"}, {"name": "Cam2", "active": false}, {"name": "Planning"},
        {"name": "Walking", "active": false}, {"name": "Music", "active": false}, {"name": "Skip", "active": false},
        {"name": "Car0", "active": false}, {"name": "Car1", "active": false}, {"name": "Car2", "active": false}]}]})";

// Calls the handler by name through the registry, so one helper serves the scripts of levels 1, 2
// and 4, which are separate classes.
void Skip(Component& script) { Registry::Call(script, "OnSkipIntroVideoComplete", nlohmann::json(), nullptr); }

TEST_F(StoryOpeningTest, ASkipBeforeTheFirstShotEndsStartsTheLevelOnce) {
    // The car number picks the entry of PlayrCars that is shown. With 1, a script that always took
    // the first or the last car would fail the loop below.
    GameData::CurrentCarNo(1);
    PlayLevel(kLevel1);
    EXPECT_TRUE(Find("Level_0/Opening/Skip")->activeSelf());
    for (int car = 0; car < 3; ++car)
        EXPECT_EQ(Find("Level_0/Opening/Car" + std::to_string(car))->activeSelf(), car == 1);
    Skip(*Script<Level1StartCutScene>("Level_0/Opening"));
    // Checked without a step in between: the skip itself hides the button, while the level start
    // follows within the next 0.6 s.
    EXPECT_FALSE(Find("Level_0/Opening/Skip")->activeSelf());
    StepSeconds(0.6);
    EXPECT_EQ(levelStarts, 1);
    EXPECT_TRUE(LogContains("HideStartCutScene"));
    EXPECT_FALSE(Find("Level_0/Opening")->activeSelf());
    EXPECT_TRUE(GameManager::instance->isLevelStarted);
    // A shot's end that comes after the skip finds the opening already inactive and must not raise
    // a second start.
    RaiseCameraEnd();
    StepSeconds(2);
    EXPECT_EQ(levelStarts, 1);
    EXPECT_TRUE(Find("Canvas/StartEngine")->activeInHierarchy());
}

TEST_F(StoryOpeningTest, ARewardAfterTheSequencesOwnEndRaisesTwiceAndTheLevelStartsOnce) {
    PlayLevel(kLevel1);
    RaiseCameraEnd();
    Step();
    EXPECT_TRUE(Find("Level_0/Opening/Cam2")->activeSelf());
    EXPECT_FALSE(Find("Level_0/Opening/Cam1")->activeSelf());
    EXPECT_TRUE(Find("Level_0/Opening/Music")->activeSelf());
    RaiseCameraEnd();
    Step(); // the sequence has run its end step: the fade plays
    // The sequence is already fading out by itself when the skip arrives, so each of the two
    // raises its own start and the count below is 2.
    Skip(*Script<Level1StartCutScene>("Level_0/Opening"));
    StepSeconds(0.6);
    EXPECT_EQ(levelStarts, 2);
    StepSeconds(2);
    // The manager has to bear the second raise: the level still counts as started and the engine
    // button is still offered.
    EXPECT_TRUE(GameManager::instance->isLevelStarted);
    EXPECT_TRUE(Find("Canvas/StartEngine")->activeInHierarchy());
}

TEST_F(StoryOpeningTest, TheLevel1OpeningClearsEveryCameraSubscriberWhenItGoes) {
    PlayLevel(kLevel1);
    int ends = 0, enables = 0;
    // This object stands outside the opening, so switching the opening off does not touch it. If
    // its handler falls silent, the script has emptied the event's whole list and not just removed
    // its own entry.
    GameObject* other = MakeObject("Other");
    Subscription countEnds = EventManager::onCameraEnd.Add(other, std::function<void()>([&ends] { ++ends; }));
    Subscription countEnables =
        EventManager::onEnableCameraObjects.Add(other, std::function<void()>([&enables] { ++enables; }));
    EventManager::Raise(EventManager::onEnableCameraObjects);
    EXPECT_FALSE(Find("Level_0/Opening/Planning")->activeSelf());
    EXPECT_TRUE(Find("Level_0/Opening/Walking")->activeSelf());
    Find("Level_0/Opening")->SetActive(false);
    RaiseCameraEnd();
    EventManager::Raise(EventManager::onEnableCameraObjects);
    // The end raised after the opening went reaches nobody, hence 0. The other event was raised
    // once before and once after, and only the first raise was counted, hence 1.
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(enables, 1);
}

// The music of the second shot is made while the first runs, and let go once its source has it
// or the opening goes unplayed: a long clip is not kept for the rest of the level.
TEST_F(StoryOpeningTest, TheOpeningsMusicIsLoadedAheadUntilItPlaysOrTheOpeningGoes) {
    std::string level = kLevel1;
    // Must match the text in kLevel1 to the last space: if find gives npos, replace throws
    // std::out_of_range.
    const std::string silent = R"({"name": "Music", "active": false})";
    level.replace(level.find(silent), silent.size(),
                  R"({"name": "Music", "active": false, "components": [{"type": "AudioSource",
                      "clip": {"name": "cutsceneMusic", "length": 12.63}, "loop": true}]})");
    // The mixer is fetched at each call, as PlayLevel loads the scene anew for each pass.
    const auto loaded = [] {
        const std::vector<std::string>& names = AudioMixer::Current().loadedAudioData();
        return std::find(names.begin(), names.end(), "cutsceneMusic") != names.end();
    };
    for (bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "skipped" : "played");
        PlayLevel(level);
        EXPECT_TRUE(loaded()) << "asked for as the opening starts";
        if (skipped) {
            Skip(*Script<Level1StartCutScene>("Level_0/Opening"));
            StepSeconds(0.6);
            EXPECT_FALSE(Find("Level_0/Opening")->activeSelf());
        } else {
            RaiseCameraEnd();
            Step();
            EXPECT_TRUE(Find("Level_0/Opening/Music")->activeSelf());
        }
        // In the played pass Music is active by now and its clip must still be absent, so the list
        // tells of data held ahead of play, not of active sources.
        EXPECT_FALSE(loaded());
    }
}

// The six shots share the parent Cams, which the script gets as allCams, so switching that one
// object off hides whichever shots are still on. Text begins visible and Heli hidden; both have
// changed over by the last shot.
constexpr const char* kLevel4 = R"({"name": "Level_0", "children": [
    {"name": "Opening", "components": [{"type": "Level4StartCutScene", "allCams": "Level_0/Opening/Cams",
        "heli": "Level_0/Opening/Heli", "startText": "Level_0/Opening/Text", "SkipButton": "Level_0/Opening/Skip",
        "startCutSceneCameras": ["Level_0/Opening/Cams/S0", "Level_0/Opening/Cams/S1", "Level_0/Opening/Cams/S2",
                                 "Level_0/Opening/Cams/S3", "Level_0/Opening/Cams/S4", "Level_0/Opening/Cams/S5"]}],
     "children": [{"name": "Cams", "children": [{"name": "S0"}, {"name": "S1", "active": false},
        {"name": "S2", "active": false}, {"name": "S3", "active": false}, {"name": "S4", "active": false},
        {"name": "S5", "active": false}]},
        {"name": "Heli", "active": false}, {"name": "Text"}, {"name": "Skip", "active": false}]}]})";

TEST_F(StoryOpeningTest, Level4PlaysSixShotsAndLeavesNoneBehind) {
    PlayLevel(kLevel4);
    RaiseCameraEnd();
    Step();
    EXPECT_TRUE(Find("Level_0/Opening/Cams/S1")->activeSelf());
    RaiseCameraEnd(); // the hold of shot 1 is a fixed wait: this end only sets the flag for shot 2
    // Longer than the hold of shot 1, after which shot 2 comes on without a further event.
    StepSeconds(4.1);
    EXPECT_TRUE(Find("Level_0/Opening/Cams/S2")->activeSelf());
    for (int shot = 3; shot <= 5; ++shot) {
        RaiseCameraEnd();
        Step();
        EXPECT_TRUE(Find("Level_0/Opening/Cams/S" + std::to_string(shot))->activeSelf()) << shot;
    }
    EXPECT_FALSE(Find("Level_0/Opening/Text")->activeSelf());
    EXPECT_TRUE(Find("Level_0/Opening/Heli")->activeSelf());
    RaiseCameraEnd();
    Step();
    EXPECT_FALSE(Find("Level_0/Opening/Cams/S4")->activeSelf());
    EXPECT_TRUE(Find("Level_0/Opening/Cams/S0")->activeSelf()) << "only shot 4 is switched off by the sequence";
    StepSeconds(0.6);
    EXPECT_EQ(levelStarts, 1);
    // S0 was still active a moment ago; it disappears because its parent is switched off with the
    // start of the level.
    EXPECT_FALSE(Find("Level_0/Opening/Cams")->activeSelf());
    EXPECT_FALSE(Find("Level_0/Opening")->activeSelf());
}

TEST_F(StoryOpeningTest, Level4SkipDuringTheHoldOfShot1StartsTheFadeAtOnce) {
    PlayLevel(kLevel4);
    RaiseCameraEnd();
    // One second falls inside the hold of shot 1. The skip must not wait for the hold to run out:
    // the fade is checked with no step after the call.
    StepSeconds(1);
    Skip(*Script<Level4StartCutScene>("Level_0/Opening"));
    EXPECT_TRUE(Find("Canvas/Fade")->activeSelf());
    StepSeconds(0.6);
    EXPECT_EQ(levelStarts, 1);
}

// Level 4's skip leaves the camera-end flag set: a shot's end in the frame of the skip still
// moves the shots on under the fade.
TEST_F(StoryOpeningTest, Level4SkipKeepsACameraEndOfTheSameFrame) {
    PlayLevel(kLevel4);
    RaiseCameraEnd();
    StepSeconds(4.2); // past the hold of shot 1: shot 2 waits for its end
    ASSERT_TRUE(Find("Level_0/Opening/Cams/S2")->activeSelf());
    RaiseCameraEnd();
    Skip(*Script<Level4StartCutScene>("Level_0/Opening"));
    Step();
    EXPECT_TRUE(Find("Level_0/Opening/Cams/S3")->activeSelf());
    // Shots that move on under the fade must not lead to a start of their own, so the count stays
    // 1.
    StepSeconds(0.6);
    EXPECT_EQ(levelStarts, 1);
}

// The second group is named Joining here and in kLevel3, although the scripts call their fields
// MovingToJeepCharacters and travlingCharacter, so one parameterized test can check both by the
// same paths.
constexpr const char* kLevel2 = R"({"name": "Level_0", "children": [
    {"name": "Opening", "components": [{"type": "Level2Start", "camera1": "Level_0/Opening/Cam1",
        "camera2": "Level_0/Opening/Cam2", "PlaningCharaters": "Level_0/Opening/Planning",
        "MovingToJeepCharacters": "Level_0/Opening/Joining", "SkipButton": "Level_0/Opening/Skip"}],
     "children": [{"name": "Cam1"}, {"name": "Cam2", "active": false}, {"name": "Planning"},
        {"name": "Joining", "active": false}, {"name": "Skip", "active": false}]}]})";

constexpr const char* kLevel3 = R"({"name": "Level_0", "children": [
    {"name": "Opening", "components": [{"type": "Level3StartCutScene", "cam1": "Level_0/Opening/Cam1",
        "cam2": "Level_0/Opening/Cam2", "travlingCharacter": "Level_0/Opening/Joining",
        "SkipButton": "Level_0/Opening/Skip"}],
     "children": [{"name": "Cam1"}, {"name": "Cam2", "active": false}, {"name": "Joining", "active": false},
        {"name": "Skip", "active": false}]}]})";

// This opening has no camera objects, only the button: a single camera end leads straight to the
// fade.
constexpr const char* kLevel5 = R"({"name": "Level_0", "children": [
    {"name": "Opening", "components": [{"type": "Level5StartCutscene", "SkipButton": "Level_0/Opening/Skip"}],
     "children": [{"name": "Skip", "active": false}]}]})";

struct OpeningCase {
    // Also becomes the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* level;
    int shots; // two-shot openings switch Cam1 for Cam2 and bring in Joining
    // gtest finds this by argument-dependent lookup and prints Level2 in its messages instead of
    // the struct's bytes.
    friend void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }
};

class StoryOpeningShotsTest : public StoryWorld, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(StoryOpeningShotsTest, TheShotsPlayToTheFadeAndTheLevelStartsOnce) {
    PlayLevel(GetParam().level);
    EXPECT_TRUE(Find("Level_0/Opening/Skip")->activeSelf());
    for (int shot = 1; shot <= GetParam().shots; ++shot) {
        // Checked before each shot's end: with two shots, the first end alone must not start the
        // level.
        EXPECT_EQ(levelStarts, 0) << shot;
        RaiseCameraEnd();
        Step();
        if (shot == 1 && GetParam().shots == 2) {
            EXPECT_TRUE(Find("Level_0/Opening/Cam2")->activeSelf());
            EXPECT_FALSE(Find("Level_0/Opening/Cam1")->activeSelf());
            EXPECT_TRUE(Find("Level_0/Opening/Joining")->activeSelf());
        }
    }
    EXPECT_FALSE(Find("Level_0/Opening/Skip")->activeSelf());
    StepSeconds(0.6);
    EXPECT_EQ(levelStarts, 1);
    EXPECT_FALSE(Find("Level_0/Opening")->activeSelf());
    EXPECT_TRUE(GameManager::instance->isLevelStarted);
}

INSTANTIATE_TEST_SUITE_P(Levels, StoryOpeningShotsTest,
                         ::testing::Values(OpeningCase{"Level2", kLevel2, 2}, OpeningCase{"Level3", kLevel3, 2},
                                           OpeningCase{"Level5", kLevel5, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryOpeningTest, ALevel2SkipStopsListeningSoLaterShotEndsLeaveTheCharacters) {
    PlayLevel(kLevel2);
    Skip(*Script<Level2Start>("Level_0/Opening"));
    // In the parameterized test the same event brings in Joining. Here it must change nothing,
    // which shows that the skip has ended the subscription.
    RaiseCameraEnd();
    Step();
    EXPECT_TRUE(Find("Level_0/Opening/Planning")->activeSelf());
    EXPECT_FALSE(Find("Level_0/Opening/Joining")->activeSelf());
    StepSeconds(0.6);
    EXPECT_EQ(levelStarts, 1);
}

} // namespace
} // namespace wt
