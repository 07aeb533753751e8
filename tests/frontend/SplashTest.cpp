#include <algorithm>
#include <string>
#include <vector>

#include "FrontWorld.h"
#include "engine/AudioMixer.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "frontend/InAppLoadingMenu.h"
#include "frontend/Splash.h"

namespace wt {
namespace {

// A start scene with a hidden loading screen to "Next", filling its bar over `time`.
std::string StartScene(double time) {
    return R"([{"name": "Loading", "active": false, "components": [
        {"type": "Splash", "sceneName": "Next", "time": )" +
           std::to_string(time) + R"(, "progressBar": "Loading/Bar"}],
        "children": [{"name": "Bar", "components": [{"type": "Image", "imageType": 3, "fillAmount": 0}]}]}])";
}

class SplashTest : public FrontWorld {
protected:
    void Build(double time) {
        WriteBuild({{"Start", StartScene(time)}, {"Next", R"([{"name": "Arrived"}])"}});
        ASSERT_TRUE(engine().scenes().LoadNow("Start"));
    }
    GameObject* Loading() { return Find("Loading"); }
    // Frames until the scene switched, at most `limit`.
    int FramesToSwitch(int limit = 600) {
        for (int f = 1; f <= limit; ++f) {
            Step();
            if (ActiveScene() == "Next") return f;
        }
        return -1;
    }
};

TEST_F(SplashTest, TheSwitchWaitsForTheBarAndTheLoadWhicheverIsLast) {
    struct Case {
        double time;
        int atLeast, atMost; // frames at 60 Hz
    };
    // The load is ready after a few frames; a 1 s bar holds it, a 0 s bar does not.
    for (Case c : {Case{1.0, 60, 64}, Case{0.0, 2, 8}}) {
        SCOPED_TRACE(c.time);
        Build(c.time);
        Loading()->SetActive(true);
        const int frames = FramesToSwitch();
        EXPECT_GE(frames, c.atLeast);
        EXPECT_LE(frames, c.atMost);
        EXPECT_NE(Find("Arrived"), nullptr);
    }
}

TEST_F(SplashTest, AFullBarWaitsForTheLoadAndShowsItFull) {
    Build(0.02);
    Loading()->SetActive(true);
    auto* splash = Loading()->GetComponent<Splash>();
    Image* bar = Find("Loading/Bar")->GetComponent<Image>();
    Step(3); // the load begins a frame after the bar and needs a few more
    EXPECT_TRUE(splash->loadingFillerCompleted());
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_GT(FramesToSwitch(), 0);
}

TEST_F(SplashTest, LeavingAPausedLevelResumesTimeBeforeTheNextScene) {
    Build(0.5);
    Time::SetTimeScale(0);
    Loading()->SetActive(true);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_GT(FramesToSwitch(), 0);
}

TEST_F(SplashTest, AScreenHiddenStopsItsLoadAndShownAgainStartsANewOne) {
    Build(0.5);
    Loading()->SetActive(true);
    Step(10);
    auto* splash = Loading()->GetComponent<Splash>();
    ASSERT_TRUE(splash->pendingLoad());
    std::shared_ptr<AsyncOperation> first = splash->pendingLoad();
    Loading()->SetActive(false);
    EXPECT_TRUE(first->isDone);
    EXPECT_FALSE(splash->pendingLoad());
    // Another load is not held up behind the one dropped.
    std::shared_ptr<AsyncOperation> other = SceneManager::LoadSceneAsync("Next");
    other->allowSceneActivation = false;
    Step(20);
    EXPECT_GE(other->progress, Splash::kReadyProgress);
    SceneManager::AbandonAsync(other);
    EXPECT_EQ(ActiveScene(), "Start");
    Loading()->SetActive(true);
    Step(2);
    ASSERT_TRUE(splash->pendingLoad());
    EXPECT_NE(splash->pendingLoad(), first);
    EXPECT_GT(FramesToSwitch(120), 0);
}

// The game's first screen has the menu's music made while it shows; the menu asks for it again as
// it wakes, so a run that goes elsewhere keeps none of it.
TEST_F(SplashTest, TheSplashHasTheMenuMusicMadeOnlyWhileItShows) {
    std::string start = StartScene(0.2);
    start.replace(start.find(R"("time")"), 0, R"("isSplash": true, )");
    WriteBuild({{"Start", start}, {"Next", R"([{"name": "Arrived"}])"}});
    ASSERT_TRUE(engine().scenes().LoadNow("Start"));
    const auto menuMusicLoaded = [] {
        const std::vector<std::string>& names = AudioMixer::Current().loadedAudioData();
        return std::find(names.begin(), names.end(), "menuMusic") != names.end();
    };
    EXPECT_FALSE(menuMusicLoaded());
    Loading()->SetActive(true);
    EXPECT_TRUE(menuMusicLoaded());
    EXPECT_GT(FramesToSwitch(), 0);
    EXPECT_FALSE(menuMusicLoaded());
}

TEST_F(SplashTest, ATargetOutsideTheBuildNeverSwitches) {
    WriteBuild({{"Start", R"([{"name": "Loading", "components": [{"type": "Splash", "sceneName": "Nowhere"}]}])"}});
    ASSERT_TRUE(engine().scenes().LoadNow("Start"));
    Step(120);
    EXPECT_EQ(ActiveScene(), "Start");
}

TEST_F(SplashTest, LoadSceneManagerSwitchesAfterItsDelay) {
    WriteBuild({{"Start", R"([{"name": "Timer", "components": [
                    {"type": "LoadSceneManager", "delay": 1, "sceneName": "Next"}]}])"},
                {"Next", "[]"}});
    ASSERT_TRUE(engine().scenes().LoadNow("Start"));
    StepSeconds(0.9);
    EXPECT_EQ(ActiveScene(), "Start");
    StepSeconds(0.2);
    EXPECT_EQ(ActiveScene(), "Next");
}

TEST_F(SplashTest, AnOverlayRemovesItsWholeHierarchy) {
    auto roots = Load(R"([{"name": "Overlay", "children": [{"name": "Panel", "children": [
        {"name": "Spinner", "components": [{"type": "InAppLoadingMenu"}]}]}]}, {"name": "Other"}])");
    Find("Overlay/Panel/Spinner")->GetComponent<InAppLoadingMenu>()->destroyMe();
    Step();
    EXPECT_EQ(Find("Overlay"), nullptr);
    EXPECT_NE(Find("Other"), nullptr);
}

} // namespace
} // namespace wt
