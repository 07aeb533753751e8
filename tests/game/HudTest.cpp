/*
 * Checks the game's HUD components one at a time in small scenes: fades, the UIManager's buttons
 * and pause, the typewriter, timed hiding and showing, turning fans and panel pages. A test loads
 * or makes its objects, often inactive so that enabling them starts the clock, moves time on with
 * StepSeconds and reads the state left behind. Many waits stop just short of a deadline and then
 * step just past it. The event hub, UIManager::instance, GameData and the time scale are reached
 * through statics, not through the loaded objects.
 */
#include <string>
#include <vector>

#include "GameWorld.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "game/EnableText.h"
#include "game/FadeInOut.h"
#include "game/GameData.h"
#include "game/HideObject.h"
#include "game/PanelPages.h"
#include "game/RotateFans.h"
#include "game/UIManager.h"
#include "game/UITextTypeWriter.h"

namespace wt {
namespace {

// A fade overlay as the gameplay scene authors it: darkest at 0.5 s, over at 1 s.
constexpr const char* kFade = R"([{"name": "Fade", "active": false, "components": [
    {"type": "FadeInOut"},
    {"type": "Timeline", "events": [
        {"time": 0.5, "call": {"target": "Fade", "component": "FadeInOut", "method": "OnFadeEvent"}},
        {"time": 1.0, "call": {"target": "Fade", "component": "FadeInOut", "method": "OnComplete"}}]}]}])";

class HudTest : public GameWorld {
protected:
    // A listener that counts its calls; its owner is a live component so it can be removed.
    struct Listener : Component {
        int calls = 0;
        void Heard() { ++calls; }
    };
};

TEST_F(HudTest, AFadeRaisesOnFadeInAtItsDarkestPointAndClearsIt) {
    GameObject* fade = Load(kFade)[0];
    auto* early = MakeObjectWith<Listener>("Early");
    Subscription earlyHears = EventManager::onFadeIn.Add(early, &Listener::Heard);

    fade->SetActive(true);
    // Together with the 0.1 s below this brackets the event at 0.5 s: nothing at 0.45, one call by
    // 0.55. The later 0.5 s reach 1.05, past OnComplete at 1 s.
    StepSeconds(0.45);
    EXPECT_EQ(early->calls, 0);
    StepSeconds(0.1);
    EXPECT_EQ(early->calls, 1);
    EXPECT_TRUE(LogContains("OnFadeEvent"));

    // Subscribed after the midpoint: dropped at the end without running.
    auto* late = MakeObjectWith<Listener>("Late");
    Subscription lateHears = EventManager::onFadeIn.Add(late, &Listener::Heard);
    StepSeconds(0.5);
    EXPECT_FALSE(fade->activeSelf());
    EXPECT_TRUE(LogContains("OnComplete"));
    EXPECT_TRUE(EventManager::onFadeIn.empty());

    // A second fade reaches only those who subscribed after the first one ended.
    auto* next = MakeObjectWith<Listener>("Next");
    // Subscribed once the hub has been emptied, so it is the one listener the second fade can
    // find.
    Subscription nextHears = EventManager::onFadeIn.Add(next, &Listener::Heard);
    fade->SetActive(true);
    StepSeconds(1.1);
    EXPECT_EQ(early->calls, 1);
    EXPECT_EQ(late->calls, 0);
    EXPECT_EQ(next->calls, 1);
}

TEST_F(HudTest, AFadeWithoutListenersLogsAndGoesOn) {
    GameObject* fade = Load(kFade)[0];
    fade->SetActive(true);
    StepSeconds(1.1);
    // The missing listener is logged as an error but does not stop the timeline: OnComplete still
    // comes at 1 s and hides the overlay.
    EXPECT_TRUE(LogContains("onFadeIn is null", LogType::Error));
    EXPECT_FALSE(fade->activeSelf());
}

constexpr const char* kHud = R"([{"name": "Canvas", "children": [
    {"name": "Upgrade2x", "components": [{"type": "Button"}]},
    {"name": "Upgrade4x", "active": false, "components": [{"type": "Button"}]},
    {"name": "Pause", "active": false},
    {"name": "Level", "components": [{"type": "Text", "text": "?"}]},
    {"name": "Redo", "components": [{"type": "Button"}]}],
  "components": [{"type": "UIManager", "_2xUpgrade": "Canvas/Upgrade2x", "_4xUpgrade": "Canvas/Upgrade4x",
    "pausePanel": "Canvas/Pause", "levelCount": "Canvas/Level", "redoButton": "Canvas/Redo"}]}])";

TEST_F(HudTest, LevelCounterShowsTheLevelCountedFromOne) {
    // Levels are stored from zero, so 4 is shown as 5. It is set before the load, and the label
    // starts as "?", so the text must have been written by the component.
    GameData::CurrentLevelNo(4);
    Load(kHud);
    Step();
    EXPECT_EQ(Find("Canvas/Level")->GetComponent<Text>()->text, "5");
    EXPECT_EQ(UIManager::instance.get(), Find("Canvas")->GetComponent<UIManager>());
}

TEST_F(HudTest, TheDriveButtonShowsOneStateAtATime) {
    Load(kHud);
    Step();
    // The scene starts with the 2x button up, the state that false stands for, so true goes first
    // to make both buttons change.
    UIManager::instance->Update_UpgradeEngineUI(true);
    EXPECT_FALSE(Find("Canvas/Upgrade2x")->activeSelf());
    EXPECT_TRUE(Find("Canvas/Upgrade4x")->activeSelf());
    UIManager::instance->Update_UpgradeEngineUI(false);
    EXPECT_TRUE(Find("Canvas/Upgrade2x")->activeSelf());
    EXPECT_FALSE(Find("Canvas/Upgrade4x")->activeSelf());
}

TEST_F(HudTest, PauseStopsGameTimeAfterATenthAndResumeRestoresIt) {
    Load(kHud);
    Step();
    GameObject* panel = Find("Canvas/Pause");

    Time::SetTimeScale(0.5f); // paused from a slowed game, resumed at full speed
    UIManager::instance->GamePause();
    UIManager::instance->GamePause(); // twice within the wait: both end paused
    // StepSeconds counts unscaled time. At half speed 0.15 s are 0.075 s of game time, short of
    // the tenth; with the next 0.1 s it is 0.125, past it.
    StepSeconds(0.15);
    EXPECT_FALSE(panel->activeSelf()) << "the wait runs in game time, at half speed";
    StepSeconds(0.1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // With the scale at 0, game time must stand still however long the world is stepped.
    const double frozen = Time::time();
    StepSeconds(1);
    EXPECT_EQ(Time::time(), frozen);

    UIManager::instance->GameResume();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(HudTest, TypewriterTypesOneCharacterAnEighthOfASecond) {
    GameObject* o = Load(R"([{"name": "Say", "active": false, "components": [
        {"type": "Text", "text": "Hello"}, {"type": "UITextTypeWriter"}]}])")[0];
    auto* label = o->GetComponent<Text>();
    o->SetActive(true);
    EXPECT_EQ(label->text, "H");
    // The first letter comes on enabling, the next at 0.125 and 0.25 s, so 0.3 s give three.
    StepSeconds(0.3);
    EXPECT_EQ(label->text, "Hel");

    // Interrupted: the label keeps what was typed, and shown again it types on from there.
    o->SetActive(false);
    StepSeconds(1);
    EXPECT_EQ(label->text, "Hel");
    o->SetActive(true);
    // Enabling types a letter at once here too, so "Hel" goes straight to "Hell".
    EXPECT_EQ(label->text, "Hell");
    StepSeconds(0.125 * 2);
    EXPECT_EQ(label->text, "Hello");

    // A finished text typed again is the same text.
    o->SetActive(false);
    o->SetActive(true);
    // A finished text starts over from its first letter, unlike an interrupted one, which goes on.
    // Four more beats are needed, and five are given.
    EXPECT_EQ(label->text, "H");
    StepSeconds(0.125 * 5);
    EXPECT_EQ(label->text, "Hello");

    // A label given a new text while hidden mid-story types the new text.
    o->SetActive(false);
    o->SetActive(true);
    StepSeconds(0.2);
    o->SetActive(false);
    // The label now holds neither the old text nor the part typed of it, which is how a new text
    // differs from an interruption. "Bye" needs two beats after its first letter.
    label->text = "Bye";
    o->SetActive(true);
    StepSeconds(0.125 * 3);
    EXPECT_EQ(label->text, "Bye");
}

TEST_F(HudTest, HideObjectHidesItselfAfterItsTimeOnEveryEnable) {
    GameObject* o = Load(R"([{"name": "Hint", "components": [{"type": "HideObject", "timeToHide": 2}]}])")[0];
    StepSeconds(1.9);
    EXPECT_TRUE(o->activeSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(o->activeSelf());

    o->SetActive(true);
    StepSeconds(1);
    o->GetComponent<HideObject>()->Hide_Object(); // an advert closed: hidden early
    EXPECT_FALSE(o->activeSelf());
    o->SetActive(true);
    // The first timer had 1 s left when the object was hidden. Had it survived, it would have
    // fired within these 1.5 s, while the new one still has 0.5 s to go.
    StepSeconds(1.5); // the earlier timer is gone with the deactivation
    EXPECT_TRUE(o->activeSelf());
}

TEST_F(HudTest, EnableTextShowsItsTextAfterItsDelay) {
    auto roots =
        Load(R"([{"name": "Sign", "components": [{"type": "EnableText", "enabled": false, "cutSceneText": "Words"}]},
                          {"name": "Words", "active": false}])");
    auto* enable = roots[0]->GetComponent<EnableText>();
    // Longer than the delay itself, so time spent disabled does not count towards it: the wait
    // runs from SetEnabled and ends between 0.9 and 1.1 s.
    StepSeconds(2);
    EXPECT_FALSE(roots[1]->activeSelf()) << "a disabled component waits";
    enable->SetEnabled(true);
    StepSeconds(0.9);
    EXPECT_FALSE(roots[1]->activeSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(roots[1]->activeSelf());
}

TEST_F(HudTest, RotateFansTurnsAThirdOfARevolutionIn1point2Seconds) {
    struct Case {
        int axis;
        Vector3 fixedAxis;
    };
    for (const Case& c : {Case{0, Vector3::right()}, Case{1, Vector3::up()}, Case{2, Vector3::forward()}}) {
        SCOPED_TRACE(c.axis);
        GameObject* fan = MakeObject("Fan" + std::to_string(c.axis));
        // Tilted by 30 degrees about y, so that the fan's own x and z axes differ from the world's
        // and a turn about the wrong ones would show.
        fan->transform().SetLocalRotation(Quaternion::Euler(0, 30, 0));
        const Quaternion start = fan->transform().localRotation();
        auto* rotate = fan->AddComponent<RotateFans>();
        rotate->rotationAxis = static_cast<RotateFans::RotationAxis>(c.axis);
        Step(); // the first update comes with the start
        const Quaternion before = fan->transform().localRotation();
        StepSeconds(1.2);
        const Quaternion turned = fan->transform().localRotation();
        // 120 degrees in 1.2 s is 100 a second. Angle gives the smaller angle between two
        // rotations, at most 180, so a wait beyond 1.8 s would no longer read as the full turn.
        EXPECT_NEAR(Quaternion::Angle(before, turned), 120, 0.05);
        // About the object's own axis: that axis stays where it was.
        const Vector3 own = start * c.fixedAxis;
        // A rotation leaves its own axis in place, so the axis taken from the starting pose must
        // match the one after the turn.
        EXPECT_NEAR(Vector3::Distance(turned * c.fixedAxis, own), 0, 1e-4);
    }
}

TEST_F(HudTest, APanelsPagesOpenOneAtATimeAndEveryOpeningStartsWithNone) {
    GameObject* panel = Load(R"([{"name": "Pause", "active": false,
        "components": [{"type": "PanelPages", "pages": ["Pause/Settings", "Pause/Help"]}],
        "children": [{"name": "Settings"}, {"name": "Help"}]}])")[0];
    auto* pages = panel->GetComponent<PanelPages>();
    GameObject* settings = pages->pages[0].get();
    GameObject* help = pages->pages[1].get();
    panel->SetActive(true);
    // Both pages are authored active, so it is the opening of the panel that closes them.
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_FALSE(help->activeSelf());
    pages->ShowPage(0);
    EXPECT_TRUE(settings->activeSelf());
    pages->ShowPage(1);
    EXPECT_FALSE(settings->activeSelf()) << "one page at a time";
    EXPECT_TRUE(help->activeSelf());
    // -1 is the index of no page, so the open one closes and none takes its place.
    pages->ShowPage(-1);
    EXPECT_FALSE(help->activeSelf());

    pages->ShowPage(0);
    // Hidden with Settings still open, so the check after reopening shows that the page does not
    // come back with the panel.
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_FALSE(settings->activeSelf()) << "the panel opens again on its own column";
}

} // namespace
} // namespace wt
