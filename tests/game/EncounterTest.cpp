/*
 * Plays story encounters on small JSON levels and checks that control passes from the player to
 * the cutscene and back. PlayCourse loads a level and lets the jeep settle; a raised event or a
 * direct call starts the encounter; RaiseCameraEnd and stepped seconds then carry it from shot to
 * shot. The HUD, the jeep's control flag and the active objects show who has the screen. Events,
 * singletons and PlayerPrefs are static, so loops that replay a course clean up between rounds.
 */
#include "StoryWorld.h"
#include "engine/Animation.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "game/ArmyCheckPost.h"
#include "game/EnableGorrila.h"
#include "game/GiraffaCross.h"
#include "game/GorrilaDeath.h"
#include "game/HelpGirl.h"
#include "game/JeepController.h"
#include "game/Memories.h"
#include "game/NoFuel.h"
#include "game/ScreenshotHandler.h"
#include "game/UIManager.h"
#include "physics/BoxCollider.h"
#include "render/RenderTypes.h"

namespace wt {
namespace {

class EncounterTest : public StoryWorld {
protected:
    // The types must be registered before the level is loaded, or its cameras could not be made.
    // The ASSERT ends this helper alone, so a test that must not go on without a jeep has to ask
    // HasFatalFailure itself.
    void PlayCourse(const std::string& levelJson) {
        RegisterRenderTypes(); // the courses carry cameras
        PlayLevel(levelJson);
        StepSeconds(1.1); // the jeep stands at the spawn point
        ASSERT_TRUE(JeepController::instance);
    }
    // Calls a method by its name in the registry with a null JSON argument, so a test can report a
    // rewarded video as finished without showing one.
    static void CallPrivate(Component& script, const char* method) {
        Registry::Call(script, method, nlohmann::json(), nullptr);
    }
    // Valid after PlayCourse, which asserts that the jeep's singleton exists.
    VehicleController& vehicle() { return *JeepController::instance->vehicleController; }
    bool HudShown() { return Find("Canvas/HUD")->activeSelf(); }
};

// The scripts find their objects by path, so renaming or moving a node means changing the strings
// that point to it. Cams starts hidden with C0 as its one active child, and the figure's path
// follower starts disabled, so nothing walks before the cutscene.
constexpr const char* kGirl = R"({"name": "Level_0", "children": [
    {"name": "Girl", "tag": "HelpGirl", "components": [{"type": "HelpGirl", "pathFollower": "Level_0/Girl/Figure",
        "girlAimator": "Level_0/Girl/Figure", "CutsceneCameras": "Level_0/Girl/Cams",
        "cutSceneObjects": "Level_0/Girl/Props", "checkPointsAfterTochain": "Level_0/TowCheckpoints",
        "DeAttachPoint": "Level_0/DropOff", "playerResetPoint": "Level_0/Girl/Reset", "SkipButton": "Level_0/Girl/Skip",
        "cutsceneCameras": ["Level_0/Girl/Cams/C0", "Level_0/Girl/Cams/C1", "Level_0/Girl/Cams/C2", "Level_0/Girl/Cams/C3"]}],
     "children": [
        {"name": "Figure", "components": [{"type": "PathFollower", "enabled": false, "points": [[0, 0, 0], [0, 0, 40]]},
                                          {"type": "Animator"}]},
        {"name": "Cams", "active": false, "children": [{"name": "C0"}, {"name": "C1", "active": false},
            {"name": "C2", "active": false}, {"name": "C3", "active": false}]},
        {"name": "Props"}, {"name": "Reset", "position": [0, 0.3, 5]}, {"name": "Skip", "active": false}]},
    {"name": "TowCheckpoints", "active": false}, {"name": "DropOff", "active": false}]})";

// Going from camera 2 to camera 0 shows that the earlier one is switched off. With four cameras, 4
// and -1 lie just outside the range on either side and must leave none on.
TEST_F(EncounterTest, ActivateCamerasShowsOnlyTheIndexAndNoneOutOfRange) {
    PlayCourse(kGirl);
    auto* girl = Script<HelpGirl>("Level_0/Girl");
    // Makes one digit for each camera, so "0010" means C2 alone. activeSelf reads the object's own
    // flag, which works although the parent Cams is hidden.
    auto shown = [this] {
        std::string s;
        for (int k = 0; k < 4; ++k) s += Find("Level_0/Girl/Cams/C" + std::to_string(k))->activeSelf() ? '1' : '0';
        return s;
    };
    const std::pair<int, const char*> cases[] = {{2, "0010"}, {0, "1000"}, {4, "0000"}, {-1, "0000"}};
    for (auto [index, expected] : cases) {
        girl->ActivateCameras(index);
        EXPECT_EQ(shown(), expected) << index;
    }
}

// Both skips give back the jeep and the HUD, open the tow checkpoints and the drop-off, and store
// Help = 1. The rewarded one also attaches the tow chain, moves the camera out to 12 and hides the
// girl; the plain one leaves the distance as it was.
TEST_F(EncounterTest, TheGirlsRewardedSkipAttachesTheTowThePlainSkipDoesNot) {
    for (bool rewarded : {true, false}) {
        PlayCourse(kGirl);
        auto* girl = Script<HelpGirl>("Level_0/Girl");
        // Read before the cutscene starts, as the value the plain skip has to come back to.
        const float distance = GameManager::instance->vehicleCamera->distance;
        SetActive(UIManager::instance->fadeInout, true);
        girl->StartCutScene();
        StepSeconds(1.2); // past the fade's midpoint and the reset
        EXPECT_TRUE(Find("Level_0/Girl/Skip")->activeSelf());
        EXPECT_TRUE(Find("Level_0/Girl/Cams")->activeSelf());
        EXPECT_FALSE(HudShown());
        if (rewarded)
            CallPrivate(*girl, "OnSkipIntroVideoComplete");
        else
            girl->SkipCutScene();
        EXPECT_EQ(JeepController::instance->tochainObject->activeSelf(), rewarded);
        EXPECT_EQ(GameManager::instance->vehicleCamera->distance, rewarded ? 12.0f : distance);
        EXPECT_EQ(Find("Level_0/Girl/Figure")->activeSelf(), !rewarded);
        EXPECT_TRUE(Find("Level_0/TowCheckpoints")->activeSelf());
        EXPECT_TRUE(Find("Level_0/DropOff")->activeSelf());
        EXPECT_FALSE(Find("Level_0/Girl")->activeSelf());
        EXPECT_EQ(PlayerPrefs::GetInt("Help"), 1);
        EXPECT_TRUE(HudShown());
        EXPECT_TRUE(vehicle().canControl);
        EXPECT_TRUE(vehicle().engineRunning);
        // Stored prefs and event handlers outlive a level load. Without this the second round
        // would start with the girl already helped and with handlers of the first level still
        // listening.
        PlayerPrefs::SetInt("Help", 0);
        EventManager::ClearAll();
    }
}

// Help is stored by StopCutScene and must still read 1 after the engine is restarted. On the
// reloaded course a jeep reset turns the tow's interpolation off by the next frame and has it back
// on one second later.
TEST_F(EncounterTest, HelpSurvivesARestartAndAResetThenTogglesTheTowInterpolation) {
    PlayCourse(kGirl);
    Script<HelpGirl>("Level_0/Girl")->StopCutScene();
    Step();
    // The order matters: the game types are registered again and old handlers dropped before the
    // level is loaded anew.
    RestartEngine();
    RegisterGameTypes();
    EventManager::ClearAll();
    EXPECT_EQ(PlayerPrefs::GetInt("Help"), 1);
    PlayCourse(kGirl);
    Rigidbody* tow = JeepController::instance->tochainObjectRigidbody.get();
    tow->SetInterpolation(RigidbodyInterpolation::Interpolate);
    JeepController::instance->ResetJeep();
    Step();
    EXPECT_EQ(tow->interpolation(), RigidbodyInterpolation::None);
    StepSeconds(1);
    EXPECT_EQ(tow->interpolation(), RigidbodyInterpolation::Interpolate);
}

// The four cameras take four camera ends: three move on to C1, C2 and C3, and the last closes the
// scene. The tow chain is already on during C3, before that last end.
TEST_F(EncounterTest, TheGirlsWholeEncounterEndsWithTheTowAndThePlayerDriving) {
    PlayCourse(kGirl);
    SetActive(UIManager::instance->fadeInout, true);
    Script<HelpGirl>("Level_0/Girl")->StartCutScene();
    StepSeconds(1.2);
    EXPECT_TRUE(Find("Level_0/Girl/Figure")->GetComponent<Animator>()->GetBool("walk"));
    for (int shot = 1; shot <= 3; ++shot) {
        RaiseCameraEnd();
        // The first two changes get 1.1 s to complete; C3 has to be up within 0.1 s.
        StepSeconds(shot < 3 ? 1.1 : 0.1);
        EXPECT_TRUE(Find("Level_0/Girl/Cams/C" + std::to_string(shot))->activeSelf()) << shot;
    }
    EXPECT_TRUE(JeepController::instance->tochainObject->activeSelf());
    RaiseCameraEnd();
    Step();
    EXPECT_FALSE(Find("Level_0/Girl")->activeSelf());
    EXPECT_TRUE(vehicle().canControl);
}

// Big starts hidden and walks 100 units at speed 1, so its path outlasts the 14.2 s of the test.
// Shy has a death clip but no path follower, which is the case the second gorilla test needs. The
// camera is there for the photo.
constexpr const char* kGorilla = R"({"name": "Level_0", "children": [
    {"name": "Gorilla", "components": [{"type": "EnableGorrila", "gorrila": "Level_0/Gorilla/Big"}], "children": [
        {"name": "Big", "active": false, "components": [
            {"type": "PathFollower", "points": [[0, 0, 0], [0, 0, 100]], "speed": 1, "moveOnEnable": true},
            {"type": "Animation", "clips": [{"name": "Walk", "length": 1}, {"name": "Roar", "length": 1},
                                            {"name": "Beat", "length": 1}]},
            {"type": "GorrilaCutScene", "animation": "Level_0/Gorilla/Big", "animNames": ["Walk", "Roar", "Beat"]}]}]},
    {"name": "Shy", "tag": "Gorila", "components": [{"type": "Animation", "clips": [{"name": "Die", "length": 1}]},
        {"type": "GorrilaDeath", "animation": "Level_0/Shy", "deathAnim": "Die"}]},
    {"name": "MainCamera", "components": [{"type": "Camera"}]}]})";

TEST_F(EncounterTest, TheGorillaIsPhotographedAt14Point2SecondsAndTheSecondBanderDoesNothing) {
    // The handler is made and sized before the course is loaded, so the cutscene finds an album to
    // put its photo in.
    MakeObjectWith<ScreenshotHandler>("Album")->width = 32;
    ScreenshotHandler::instance->height = 18;
    PlayCourse(kGorilla);
    EventManager::Raise(EventManager::onMainGorrila);
    Step();
    EXPECT_TRUE(Find("Level_0/Gorilla/Big")->activeSelf());
    EXPECT_FALSE(HudShown());
    StepSeconds(1.2);
    EXPECT_TRUE(EventManager::onMainGorrila.empty());
    // Brings the clock to just before 14.2 s after the trigger, where the album must still be
    // empty. The 1/15 s stepped next crosses that moment, so a photo a few frames early or late
    // fails one of the two checks.
    StepSeconds(14.2 - 1.2 - 1.0 / 30);
    EXPECT_TRUE(ScreenshotHandler::instance->allScreenShots.empty());
    StepSeconds(1.0 / 15);
    EXPECT_EQ(ScreenshotHandler::instance->allScreenShots.size(), 1u);
    EXPECT_TRUE(Find("Level_0/Gorilla/Big")->GetComponent<Animation>()->IsPlaying("Beat"));
    Find("Level_0/Gorilla")->GetComponent<EnableGorrila>()->ActivatePlayer();
    EXPECT_FALSE(Find("Level_0/Gorilla")->activeSelf());
    EXPECT_TRUE(vehicle().canControl);
    EXPECT_TRUE(HudShown());
}

TEST_F(EncounterTest, AGorillaWithoutAPathOnlyPlaysItsDeathClip) {
    PlayCourse(kGorilla);
    // A failed ASSERT inside PlayCourse does not stop the test, and the lines below need the
    // level.
    if (HasFatalFailure()) return;
    auto* death = Script<GorrilaDeath>("Level_0/Shy");
    death->Gorilla_Death();
    EXPECT_TRUE(Find("Level_0/Shy")->GetComponent<Animation>()->IsPlaying("Die"));
}

// The herd needs 30 / 3 = 10 s for its path, so it is still under way when the test ends the
// camera.
constexpr const char* kGiraffes = R"({"name": "Level_0", "children": [
    {"name": "Crossing", "components": [{"type": "GiraffaCross", "giraffaAnims": "Level_0/Crossing/Herd",
        "pathFollower": "Level_0/Crossing/Herd", "endpoint": "Level_0/End", "giraffaCam": "Level_0/Crossing/Cam"}],
     "children": [{"name": "Herd", "components": [
            {"type": "Animation", "enabled": false, "clips": [{"name": "Eating", "length": 5}]},
            {"type": "PathFollower", "points": [[0, 0, 0], [30, 0, 0]], "speed": 3}]},
        {"name": "Cam", "active": false}]},
    {"name": "End", "active": false}]})";

// The camera's end and GiraffaStop come here with no frame between them. One step must then be
// enough to hide the crossing, open the end point and return the jeep, without waiting for the
// herd to arrive.
TEST_F(EncounterTest, ACameraEndBeforeGiraffaStopEndsTheCrossingAtOnce) {
    PlayCourse(kGiraffes);
    EventManager::Raise(EventManager::onGiraffaCross);
    EXPECT_TRUE(Find("Level_0/Crossing/Cam")->activeSelf());
    EXPECT_TRUE(Find("Level_0/Crossing/Herd")->GetComponent<PathFollower>()->isMoving());
    RaiseCameraEnd();
    Script<GiraffaCross>("Level_0/Crossing")->GiraffaStop();
    Step();
    EXPECT_FALSE(Find("Level_0/Crossing")->activeSelf());
    EXPECT_TRUE(Find("Level_0/End")->activeSelf());
    EXPECT_TRUE(EventManager::onGiraffaCross.empty());
    EXPECT_TRUE(vehicle().canControl);
    EXPECT_TRUE(HudShown());
}

// The man's path is 4 units at speed 2, so he walks for 2 s. The gate's animator starts disabled,
// and its being enabled is how the test sees the gate open.
constexpr const char* kArmy = R"({"name": "Level_0", "children": [
    {"name": "Post", "tag": "Army", "position": [0, 0, 20], "components": [
        {"type": "BoxCollider", "isTrigger": true, "size": [10, 4, 2]},
        {"type": "ArmyCheckPost", "armyMan": "Level_0/Post/Man", "armyManAnimator": "Level_0/Post/Man",
         "pathFollowerMan": "Level_0/Post/Man", "allCutSceneCameras": "Level_0/Post/Cams",
         "cutSceneCameras": ["Level_0/Post/Cams/C0", "Level_0/Post/Cams/C1", "Level_0/Post/Cams/C2", "Level_0/Post/Cams/C3"],
         "gateAnimator": "Level_0/Post/Gate", "jeepResetPoint": "Level_0/Post/Reset", "checkPoints": "Level_0/After"}],
     "children": [{"name": "Man", "components": [{"type": "Animator"},
            {"type": "PathFollower", "points": [[0, 0, 0], [0, 0, 4]], "speed": 2}]},
        {"name": "Cams", "active": false, "children": [{"name": "C0"}, {"name": "C1", "active": false},
            {"name": "C2", "active": false}, {"name": "C3", "active": false}]},
        {"name": "Gate", "components": [{"type": "Animator", "enabled": false}]}, {"name": "Reset"}]},
    {"name": "After", "active": false}]})";

// The event is raised directly, with no drive through the trigger box. The box is switched off at
// once, so the jeep standing in it cannot set the post off again. Four camera ends follow: the
// first leads to C1 after about four seconds, the next two set the man walking, and the last,
// after the gate, returns the jeep.
TEST_F(EncounterTest, TheCheckPostPlaysOnceAndGivesTheJeepBackAfterTheGate) {
    PlayCourse(kArmy);
    EventManager::Raise(EventManager::onArmyCross);
    EXPECT_FALSE(Find("Level_0/Post")->GetComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(Find("Level_0/Post/Cams")->activeSelf());
    StepSeconds(1.05);
    EXPECT_TRUE(LogContains("ResetJeep_Army"));
    RaiseCameraEnd();
    EXPECT_TRUE(LogContains("CamEnd"));
    StepSeconds(4.1);
    EXPECT_TRUE(Find("Level_0/Post/Cams/C1")->activeSelf());
    EXPECT_FALSE(Find("Level_0/Post/Cams/C0")->activeSelf());
    RaiseCameraEnd();
    Step();
    RaiseCameraEnd();
    Step();
    EXPECT_TRUE(Find("Level_0/Post/Man")->GetComponent<PathFollower>()->isMoving());
    // Covers the man's 2 s walk and the wait for the gate.
    StepSeconds(6.6);
    EXPECT_TRUE(Find("Level_0/Post/Gate")->GetComponent<Animator>()->enabled());
    EXPECT_FALSE(Find("Level_0/Post/Man")->GetComponent<Animator>()->GetBool("walk"));
    RaiseCameraEnd();
    StepSeconds(0.6);
    EXPECT_TRUE(Find("Level_0/After")->activeSelf());
    EXPECT_FALSE(Find("Level_0/Post")->activeSelf());
    EXPECT_TRUE(vehicle().canControl);
    EXPECT_TRUE(EventManager::onArmyCross.empty());
}

// NoFuel points to End, which stays hidden with its Level4End script until the tank is empty. The
// jeep models J0 to J2 start hidden, so one that shows was chosen by the script.
constexpr const char* kNoFuel = R"({"name": "Level_0", "children": [
    {"name": "Tank", "components": [{"type": "NoFuel", "completeCutScene": "Level_0/End"}]},
    {"name": "End", "active": false, "components": [{"type": "Level4End",
        "cutSceneCameras": ["Level_0/End/C0", "Level_0/End/C1", "Level_0/End/C2", "Level_0/End/C3"],
        "helicopter": "Level_0/End/Heli", "girl": "Level_0/End/Girl", "male": "Level_0/End/Man",
        "fuelCaneSoldier": "Level_0/End/Soldier",
        "PlayerJeeps": ["Level_0/End/J0", "Level_0/End/J1", "Level_0/End/J2"]}],
     "children": [{"name": "C0"}, {"name": "C1", "active": false}, {"name": "C2", "active": false},
        {"name": "C3", "active": false}, {"name": "Heli", "active": false, "components": [{"type": "AudioSource"}]},
        {"name": "Girl", "components": [{"type": "Animator"}, {"type": "PathFollower", "points": [[0, 0, 0], [0, 0, 3]]}]},
        {"name": "Man", "components": [{"type": "Animator"}]}, {"name": "Soldier", "active": false},
        {"name": "J0", "active": false}, {"name": "J1", "active": false}, {"name": "J2", "active": false}]}]})";

// The car number is set before the level is played, and 2 has to bring up J2 alone in place of the
// player's jeep. The fuel message stays five seconds, then control is taken and the end scene
// fades in. Four camera ends lead through the shots to the level-complete screen, and the redo
// button, off since the trigger, is still off there.
TEST_F(EncounterTest, TheEmptyTankEndsLevel4WithOneJeepModelAndRedoStaysOff) {
    GameData::CurrentCarNo(2);
    PlayCourse(kNoFuel);
    EventManager::Raise(EventManager::onFeulLow);
    EXPECT_FALSE(UIManager::instance->redoButton->interactable);
    EXPECT_TRUE(Find("Canvas/FuelLow")->activeSelf());
    StepSeconds(5.05);
    EXPECT_FALSE(Find("Canvas/FuelLow")->activeSelf());
    EXPECT_FALSE(vehicle().canControl);
    StepSeconds(1.6); // one second more, then the fade's midpoint
    EXPECT_TRUE(Find("Level_0/End")->activeSelf());
    StepSeconds(1.5);
    EXPECT_FALSE(JeepController::instance->gameObject().activeSelf());
    for (int car = 0; car < 3; ++car) EXPECT_EQ(Find("Level_0/End/J" + std::to_string(car))->activeSelf(), car == 2);
    RaiseCameraEnd();
    StepSeconds(3.05);
    EXPECT_TRUE(Find("Level_0/End/C1")->activeSelf());
    EXPECT_TRUE(Find("Level_0/End/Girl")->GetComponent<Animator>()->GetBool("talk"));
    RaiseCameraEnd();
    Step();
    EXPECT_TRUE(Find("Level_0/End/Heli")->activeSelf());
    RaiseCameraEnd();
    StepSeconds(0.6);
    EXPECT_FALSE(Find("Level_0/End/Heli")->GetComponent<AudioSource>()->enabled()) << "silent at the fade's midpoint";
    EXPECT_TRUE(Find("Level_0/End/Soldier")->activeSelf());
    StepSeconds(0.5); // shot 3 outlasts the fade that brought it
    RaiseCameraEnd();
    StepSeconds(0.65);
    EXPECT_TRUE(Find("Canvas/LevelComplete")->activeSelf());
    EXPECT_FALSE(UIManager::instance->redoButton->interactable);
}

TEST_F(EncounterTest, AnEncounterSwitchedOffAndOnAgainHearsItsTriggerOnlyWhileOn) {
    struct Case {
        const char* script;
        GameEvent* trigger;
        const char* story;
    };
    // Pairs a script type with the event that starts it and the line it logs on starting; that
    // line is how the test knows the event was heard.
    const Case cases[] = {
        {"NoFuel", &EventManager::onFeulLow, "Story: the fuel tank is empty"},
        {"EnableGorrila", &EventManager::onMainGorrila, "Story: the big gorilla blocks the track"},
        {"Memories", &EventManager::onMemories, "Story: memories of the trip"},
        {"ArmyCheckPost", &EventManager::onArmyCross, "Story: the army check-post stops the jeep"},
    };
    // Builds one object for each script, named after its type and with no references set, so the
    // scripts must cope with a trigger while their fields are empty.
    std::string level = R"({"name": "Level_0", "children": [)";
    // Empty for the first object and a comma afterwards, which keeps the JSON array valid.
    const char* comma = "";
    for (const Case& c : cases) {
        level +=
            comma + std::string(R"({"name": ")") + c.script + R"(", "components": [{"type": ")" + c.script + R"("}]})";
        comma = ",";
    }
    PlayCourse(level + "]}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        GameObject* script = Find(std::string("Level_0/") + c.script);
        script->SetActive(false);
        // Clears earlier lines, so a story line found below can come from this script's own
        // trigger.
        ClearLog();
        EventManager::Raise(*c.trigger);
        EXPECT_FALSE(LogContains(c.story)) << "switched off";
        script->SetActive(true);
        EventManager::Raise(*c.trigger);
        EXPECT_TRUE(LogContains(c.story)) << "switched on again";
    }
}

// The frames start with the sprite "Frame", which stays in place where the album has no photo. F0
// starts hidden, so its appearance can be timed.
constexpr const char* kMemories = R"({"name": "Level_0", "children": [
    {"name": "Show", "components": [{"type": "Memories", "memoryText": "Level_0/Show/Caption",
        "skipButton": "Level_0/Show/Skip", "memories": ["Level_0/Show/F0", "Level_0/Show/F1"]}],
     "children": [{"name": "Caption", "active": false}, {"name": "Skip", "active": false},
        {"name": "F0", "active": false, "components": [{"type": "Image", "sprite": "Frame"}]},
        {"name": "F1", "components": [{"type": "Image", "sprite": "Frame"}]}]}]})";

// Albums of 0, 1 and 3 photos meet two frames: none leaves both on "Frame", {"A"} fills the first,
// and {"A", "B", "C"} fills both with A and B and leaves C out.
TEST_F(EncounterTest, TheFramesShowTheFirstPhotosAndFrame0ComesFourSecondsAfterTheTrigger) {
    const std::vector<std::string> albums[] = {{}, {"A"}, {"A", "B", "C"}};
    for (const auto& photos : albums) {
        auto* album = MakeObjectWith<ScreenshotHandler>("Album");
        // The list is set before the course is loaded, because the frames already carry their
        // photos when PlayCourse returns.
        album->allScreenShots = photos;
        PlayCourse(kMemories);
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(Find("Level_0/Show/F" + std::to_string(k))->GetComponent<Image>()->sprite,
                      k < static_cast<int>(photos.size()) ? photos[k] : "Frame");
        EventManager::Raise(EventManager::onMemories);
        EXPECT_TRUE(Find("Level_0/Show/Caption")->activeSelf());
        EXPECT_FALSE(HudShown());
        // Stops 1/30 s short of the four seconds; the 1/15 s stepped next goes as far beyond them,
        // which pins the moment F0 appears.
        StepSeconds(4 - 1.0 / 30);
        EXPECT_FALSE(Find("Level_0/Show/F0")->activeSelf());
        StepSeconds(1.0 / 15);
        EXPECT_TRUE(Find("Level_0/Show/F0")->activeSelf());
        Registry::Call(*Script<Memories>("Level_0/Show"), "OnSkipMemories_VideoComplete", nlohmann::json(), nullptr);
        EXPECT_FALSE(Find("Level_0/Show")->activeSelf());
        EXPECT_FALSE(Find("Level_0/Show/Skip")->activeSelf());
        EXPECT_TRUE(vehicle().canControl && vehicle().engineRunning && HudShown());
        EXPECT_TRUE(EventManager::onMemories.empty());
        // Ends the round: handlers are dropped and this album is destroyed, with a frame for the
        // removal to take effect. While it lived, the next round's handler would not become the
        // album.
        EventManager::ClearAll();
        Destroy(&album->gameObject());
        Step();
    }
}

} // namespace
} // namespace wt
