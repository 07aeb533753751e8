/*
 * Plays a cutscene of four shots on a simulated clock and checks which objects are active at each
 * stage. Play loads the scene, then the tests move on by stepping time, raising onCameraEnd or
 * calling SkipCutScene. The playing and skipping tests end in HandedOver, the common end state,
 * while the last test only counts listeners. EventManager is static, so the base fixture empties
 * it around each test.
 */
#include "FrontWorld.h"
#include "frontend/ModeSelectCutScene.h"
#include "game/EventManager.h"
#include "game/GameData.h"

namespace wt {
namespace {

// The cutscene scene in small: four shots, the two fade panels, the skip button, the
// fade overlay (darkest at 0.5 s) and a loading screen that stays a plain object here.
constexpr const char* kCutScene = R"([
  {"name": "Director", "components": [{"type": "ModeSelectCutScene",
     "fadeInPanel": "FadeIn", "fadeOutPaenl": "FadeOut", "loadingMenu": "LoadingMenu", "fadeInOut": "Fade",
     "cutScenes": ["Opening", "Shot1", "Shot2", "Shot3"], "skipButton": "Skip"}]},
  {"name": "Opening"}, {"name": "Shot1", "active": false}, {"name": "Shot2", "active": false},
  {"name": "Shot3", "active": false}, {"name": "FadeIn", "active": false}, {"name": "FadeOut"}, {"name": "Skip"},
  {"name": "LoadingMenu", "active": false},
  {"name": "Fade", "active": false, "components": [{"type": "FadeInOut"}, {"type": "Timeline", "events": [
     {"time": 0.5, "call": {"target": "Fade", "component": "FadeInOut", "method": "OnFadeEvent"}},
     {"time": 1.0, "call": {"target": "Fade", "component": "FadeInOut", "method": "OnComplete"}}]}]}])";

class CutSceneTest : public FrontWorld {
protected:
    ModeSelectCutScene& Play() {
        Load(kCutScene);
        Step();
        return *Find("Director")->GetComponent<ModeSelectCutScene>();
    }
    bool Shown(const char* name) { return Find(name)->activeSelf(); }
    void HandedOver() {
        EXPECT_TRUE(Shown("LoadingMenu"));
        // The value 1 is the flag that makes the next menu open on level selection instead of its
        // first screen.
        EXPECT_EQ(GameData::AfterOverView(), 1);
        for (const char* shot : {"Opening", "Shot1", "Shot2", "Shot3"}) EXPECT_FALSE(Shown(shot)) << shot;
    }
};

TEST_F(CutSceneTest, TheShotsFollowEachOtherAndTheFadeHandsOverToTheMenu) {
    Play();
    StepSeconds(14.1);
    EXPECT_TRUE(Shown("FadeIn"));
    EXPECT_FALSE(Shown("FadeOut"));
    // The opening is over at 14.1 + 2.5 = 16.6 s, which is why the later test steps 16.6 s to
    // reach Shot1.
    StepSeconds(2.5);
    EXPECT_TRUE(Shown("Shot1"));
    EXPECT_FALSE(Shown("Opening"));
    EXPECT_FALSE(Shown("FadeIn"));
    StepSeconds(5); // a shot that never ends holds the cutscene
    EXPECT_TRUE(Shown("Shot1"));
    for (const char* next : {"Shot2", "Shot3"}) {
        EventManager::Raise(EventManager::onCameraEnd);
        Step(2);
        EXPECT_TRUE(Shown(next)) << next;
    }
    EXPECT_FALSE(Shown("LoadingMenu"));
    EventManager::Raise(EventManager::onCameraEnd);
    Step(2);
    EXPECT_TRUE(Shown("Fade"));
    // 0.6 s passes the overlay's event at 0.5 s but stops short of OnComplete at 1.0 s, so the
    // hand-over must come from the darkest point.
    StepSeconds(0.6);
    HandedOver();
}

TEST_F(CutSceneTest, ASkipDuringTheOpeningLoadsTheMenuAtOnce) {
    ModeSelectCutScene& cut = Play();
    StepSeconds(1);
    cut.SkipCutScene();
    EXPECT_FALSE(Shown("Skip"));
    EXPECT_TRUE(Shown("Fade"));
    StepSeconds(0.6);
    HandedOver();
}

TEST_F(CutSceneTest, ASkipAtTheLastShotsEndRunsLoadMenuTwiceToTheSameEnd) {
    ModeSelectCutScene& cut = Play();
    StepSeconds(16.6);
    // Three ends lead from Shot1 to Shot2, to Shot3 and into the fade. The skip then adds a second
    // onFadeIn listener, hence the size of 2.
    for (int i = 0; i < 3; ++i) {
        EventManager::Raise(EventManager::onCameraEnd);
        Step(2);
    }
    cut.SkipCutScene();
    EXPECT_EQ(EventManager::onFadeIn.size(), 2u);
    StepSeconds(0.6);
    HandedOver();
}

TEST_F(CutSceneTest, DisablingStopsListeningForShotEnds) {
    Play();
    EXPECT_EQ(EventManager::onCameraEnd.size(), 1u);
    Find("Director")->SetActive(false);
    EXPECT_TRUE(EventManager::onCameraEnd.empty());
}

} // namespace
} // namespace wt
