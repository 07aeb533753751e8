/*
 * Checks how scenes replace one another in a running engine. Each scene file is written by the
 * test and holds one Probe, whose callbacks go into a shared trace, so the order of unloading and
 * waking can be compared line by line. LoadScene() and LoadSceneAsync() ask for a load that later
 * Step() calls carry out, while LoadNow() returns its result directly. The read-ahead tests
 * rewrite a scene's file between the hint and the load: finding GarageRoot means the early parse
 * was used, ChangedRoot that the file was read anew.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Probe.h"
#include "TestWorld.h"
#include "engine/AsyncOperation.h"
#include "engine/ContentWorker.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/Ref.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace wt {
namespace {

using Lines = std::vector<std::string>;

// A scene of one object with a Probe labelled after the scene.
std::string OneProbeScene(const std::string& name) {
    // For "Menu" this gives an object MenuRoot whose Probe traces lines such as Menu.Awake.
    return R"({"objects": [{"name": ")" + name + R"(Root", "components": [{"type": "Probe", "label": ")" + name +
           R"("}]}]})";
}

class SceneTest : public TestWorld {
protected:
    SceneTest() {
        // The type has to be registered before a scene that names it is loaded.
        Registry::Register<Probe>("Probe");
        WriteAsset("Scenes", R"({"scenes": ["Splash", "Menu", "Garage"]})");
        // "Extra" has a file but no place in the build list, so it loads by name and has the build
        // index -1.
        for (const char* name : {"Splash", "Menu", "Garage", "Extra"})
            WriteAsset(std::string("Scenes/") + name, OneProbeScene(name));
        // Names a component type that is not registered, so the file parses but the scene cannot
        // be built.
        WriteAsset("Scenes/Broken", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
        RestartEngine(); // the build list is read at start-up
        EXPECT_TRUE(engine().scenes().LoadNow("Splash"));
        // Gets Splash through its first frame, so that its Start does not turn up in the traces
        // the tests compare.
        Step();
        Probe::ClearTrace();
    }

    static Scene& Active() { return SceneManager::GetActiveScene(); }
};

TEST_F(SceneTest, ScenesTakeTheirBuildIndexFromTheBuildList) {
    EXPECT_EQ(engine().scenes().buildList(), (Lines{"Splash", "Menu", "Garage"}));
    EXPECT_EQ(Active().buildIndex(), 0);
    struct Case {
        std::function<void()> load;
        const char* name;
        int index;
    };
    const std::vector<Case> cases = {
        {[] { SceneManager::LoadScene(2); }, "Garage", 2},
        {[] { SceneManager::LoadScene("Menu"); }, "Menu", 1},
        {[] { SceneManager::LoadScene("Extra"); }, "Extra", -1},
        {[] { SceneManager::LoadScene(0); }, "Splash", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.load();
        Step();
        EXPECT_EQ(Active().name(), c.name);
        EXPECT_EQ(Active().buildIndex(), c.index);
    }

    // The list has the indices 0 to 2. A load by an index outside it logs an error and leaves the
    // scene as it was.
    SceneManager::LoadScene(7);
    Step();
    EXPECT_TRUE(LogContains("No scene with build index 7", LogType::Error));
    EXPECT_EQ(Active().name(), "Splash");
    // -1 is what a scene outside the list reports as its index, but it does not select one: the
    // operation ends as done and failed.
    auto op = SceneManager::LoadSceneAsync(-1);
    Step(5);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(op->failed);
    EXPECT_EQ(Active().name(), "Splash");
}

TEST_F(SceneTest, ABlockingLoadTakesEffectAtTheEndOfTheFrame) {
    // The Ref turns false once its object is destroyed, so it can be asked safely after the
    // unload.
    Ref<GameObject> old(Active().Find("SplashRoot"));
    SceneManager::LoadScene("Menu");
    EXPECT_EQ(Active().name(), "Splash");
    EXPECT_TRUE(old);

    Step();
    // The old scene still gets its whole frame before it is torn down. The new one wakes in the
    // same Step(), but its Start waits for the next frame.
    EXPECT_EQ(Probe::trace(), (Lines{"Splash.Update", "Splash.LateUpdate", "Splash.OnDisable", "Splash.OnDestroy",
                                     "Menu.Awake", "Menu.OnEnable"}));
    EXPECT_EQ(Active().name(), "Menu");
    EXPECT_FALSE(old) << "unloading destroys the old scene's objects";
    EXPECT_EQ(Active().roots().size(), 1u);
    Probe::ClearTrace();
    Step();
    EXPECT_EQ(Probe::trace(), (Lines{"Menu.Start", "Menu.Update", "Menu.LateUpdate"}));
}

TEST_F(SceneTest, EachLoadCopiesTheProgressSavedBeforeItAsTheLastGoodCopy) {
    engine().prefs().SetInt("TotalCash", 50);
    Step(); // committed, no load: the copy made at the first load does not hold it yet
    // Waits for a copy still being made, so the file can be opened and read.
    engine().prefs().FinishBackup();
    // The only load so far ran in the fixture's constructor, before the 50 was set, so the copy
    // gives the default 0.
    EXPECT_EQ(PreferenceStore(engine().prefs().backupPath()).GetInt("TotalCash"), 0);
    SceneManager::LoadScene("Menu");
    Step();
    engine().prefs().FinishBackup();
    EXPECT_EQ(PreferenceStore(engine().prefs().backupPath()).GetInt("TotalCash"), 50);
}

TEST_F(SceneTest, ObjectsSpawnedWhileTheOldSceneUnloadsGoWithIt) {
    auto* old = Active().Find("SplashRoot")->GetComponent<Probe>();
    // Runs while Splash is being torn down and is still the active scene, so Debris lands in
    // Splash and not in Menu.
    old->onDestroy = [](Probe&) { GameObject::Create("Debris")->AddComponent<Probe>(); };
    SceneManager::LoadScene("Menu");
    Step();
    EXPECT_EQ(Active().name(), "Menu");
    EXPECT_EQ(Active().Find("Debris"), nullptr);
    // Debris goes through its whole life, from Awake to OnDestroy, before anything of Menu wakes.
    EXPECT_EQ(Probe::Transitions(), (Lines{"Splash.OnDisable", "Splash.OnDestroy", "Debris.Awake", "Debris.OnEnable",
                                           "Debris.OnDisable", "Debris.OnDestroy", "Menu.Awake", "Menu.OnEnable"}));
    Step(2); // nothing of the old scene is walked any more
}

TEST_F(SceneTest, AnAsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync("Garage");
    // Has to be set before the progress reaches 0.9, or the scene would activate by itself.
    op->allowSceneActivation = false;
    EXPECT_EQ(op->buildIndex, 2);
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        Step();
        progress.push_back(op->progress);
        EXPECT_FALSE(op->isDone);
    }
    // Each frame adds 0.3 up to 0.9, which is reached in the third; the other three frames show it
    // held there.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_EQ(Active().name(), "Splash");
    EXPECT_TRUE(Active().Find("SplashRoot"));
    EXPECT_EQ(Probe::Transitions(), Lines{}) << "the new scene does not wake while held";

    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1);
    EXPECT_EQ(Active().name(), "Garage");
    EXPECT_EQ(Active().Find("SplashRoot"), nullptr);
}

TEST_F(SceneTest, ObjectsMarkedToSurviveOutliveLoads) {
    GameObject* keeper = MakeObject("Keeper");
    auto* probe = keeper->AddComponent<Probe>();
    // Only the parent is marked below; the child has to survive along with it.
    MakeObject("Child", keeper);
    SceneManager::DontDestroyOnLoad(keeper);
    Ref<GameObject> ref(keeper);
    Probe::ClearTrace();

    SceneManager::LoadScene("Menu");
    Step();
    auto op = SceneManager::LoadSceneAsync("Garage");
    Step(5);
    ASSERT_TRUE(op->isDone);
    EXPECT_TRUE(ref);
    // Surviving means moving to a scene of its own that loads do not unload.
    EXPECT_EQ(keeper->scene(), &engine().scenes().dontDestroyOnLoad());
    EXPECT_EQ(keeper->scene()->name(), "DontDestroyOnLoad");
    EXPECT_TRUE(keeper->FindChild("Child"));
    EXPECT_TRUE(keeper->activeInHierarchy());
    EXPECT_EQ(probe->Count("OnDisable"), 0) << "surviving does not blink the object";
    // The one OnEnable is from the object's creation: Count() still knows it after the trace was
    // cleared. A second would mean it was switched off and on during a load.
    EXPECT_EQ(probe->Count("OnEnable"), 1);
}

TEST_F(SceneTest, AContentErrorLeavesTheCurrentSceneInPlace) {
    Ref<GameObject> root(Active().Find("SplashRoot"));
    SceneManager::LoadScene("Broken");
    Step();
    EXPECT_TRUE(LogContains("Scene 'Broken' failed to load: Scenes/Broken: object 'X': unknown component 'Nope'",
                            LogType::Error));
    EXPECT_EQ(Active().name(), "Splash");
    EXPECT_TRUE(root);

    // Without this the message from the blocking load would satisfy the check on the async one.
    ClearLog();
    auto op = SceneManager::LoadSceneAsync("Broken");
    Step(5);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(op->failed);
    EXPECT_TRUE(LogContains("Scene 'Broken' failed to load", LogType::Error));
    EXPECT_EQ(Active().name(), "Splash");
    EXPECT_TRUE(root);

    SceneManager::LoadScene("NoSuchScene");
    Step();
    EXPECT_TRUE(LogContains("Scenes/NoSuchScene: no such content file", LogType::Error));
    EXPECT_EQ(Active().name(), "Splash");
    // Across all three failed loads Splash was not torn down, and no part of a failed scene woke.
    EXPECT_EQ(Probe::Transitions(), Lines{});
}

// Scene files parsed ahead on a worker: a load takes the parse at the frame it always built on,
// waiting for it when it is still under way, so neither the result nor the errors depend on how
// far the worker got.
TEST_F(SceneTest, AReadAheadSceneLoadsAsOneReadInPlace) {
    for (bool readAhead : {false, true}) {
        SCOPED_TRACE(readAhead ? "read ahead" : "read in place");
        if (readAhead)
            for (const char* name : {"Broken", "NoSuchScene", "Menu"}) SceneManager::ReadAhead(name);
        // Cleared after the hints, so the errors checked below have to come with the loads
        // themselves.
        ClearLog();
        SceneManager::LoadScene("Broken");
        Step();
        EXPECT_TRUE(LogContains("Scene 'Broken' failed to load: Scenes/Broken: object 'X': unknown component 'Nope'",
                                LogType::Error));
        SceneManager::LoadScene("NoSuchScene");
        Step();
        EXPECT_TRUE(LogContains("Scene 'NoSuchScene' failed to load: Scenes/NoSuchScene: no such content file",
                                LogType::Error));
        EXPECT_EQ(Active().name(), "Splash");

        SceneManager::LoadScene("Menu"); // asked at once: the load waits for the parse under way
        Step();
        EXPECT_EQ(Active().name(), "Menu");
        EXPECT_EQ(Probe::Transitions(), (Lines{"Splash.OnDisable", "Splash.OnDestroy", "Menu.Awake", "Menu.OnEnable"}));
        // Both passes must start from a settled Splash with an empty trace, since they expect the
        // same lines.
        ASSERT_TRUE(engine().scenes().LoadNow("Splash"));
        Step();
        Probe::ClearTrace();
    }
}

TEST_F(SceneTest, AReadAheadTheNextActivationDoesNotUseIsDropped) {
    SceneManager::ReadAhead("Garage");
    SceneManager::ReadAhead("Extra");
    auto menu = SceneManager::LoadSceneAsync("Menu");
    auto extra = SceneManager::LoadSceneAsync("Extra"); // still queued when the menu comes: kept
    Step(4);
    ASSERT_EQ(Active().name(), "Menu");
    WriteAsset("Scenes/Garage", OneProbeScene("Changed"));
    // The blocking load goes ahead of Extra, which is still on its way and becomes active in the
    // frames after.
    SceneManager::LoadScene("Garage");
    Step();
    EXPECT_TRUE(Active().Find("ChangedRoot")) << "read anew, not the parse asked for before the menu came";
    Step(4);
    EXPECT_TRUE(extra->isDone);
    EXPECT_EQ(Active().name(), "Extra");
}

// A read-ahead is for one of the next activations the hint names: kept through the ones before,
// dropped after the last, when a later load reads the file anew.
TEST_F(SceneTest, AReadAheadLastsTheActivationsItWasAskedFor) {
    struct Case {
        int activations;
        bool keptThroughTheMenu;
    };
    // Menu is the first activation after the hint and Garage the second. A hint for 1 is therefore
    // spent on Menu, while one for 2 is still there for Garage.
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.activations);
        // The round before left the file with ChangedRoot in it.
        WriteAsset("Scenes/Garage", OneProbeScene("Garage"));
        SceneManager::ReadAhead("Garage", c.activations);
        SceneManager::LoadScene("Menu");
        Step();
        ASSERT_EQ(Active().name(), "Menu");
        engine().content().Drain(); // what is still read ahead was read before the file changes
        WriteAsset("Scenes/Garage", OneProbeScene("Changed"));
        SceneManager::LoadScene("Garage");
        Step();
        EXPECT_EQ(Active().Find("GarageRoot") != nullptr, c.keptThroughTheMenu);
        EXPECT_EQ(Active().Find("ChangedRoot") != nullptr, !c.keptThroughTheMenu);
        ASSERT_TRUE(engine().scenes().LoadNow("Splash"));
    }
}

// What the game hinted in a scene is read ahead with that scene's next load the same way, kept
// through its activation; a load that comes another way reads ahead only itself.
TEST_F(SceneTest, ALoadComingTheSameWayReadsAheadWhatWasHintedAfterItBefore) {
    SceneManager::LoadScene("Menu");
    Step();
    // Given while Menu is active, so it is remembered for Menu as reached from Splash.
    SceneManager::ReadAhead("Garage"); // the menu hints the way on, coming from the splash
    struct Case {
        const char* from;
        bool readAhead;
    };
    // From Splash the way to Menu is the remembered one, so Garage is read along with it. From
    // Extra nothing was hinted before, so Garage is read only when it is loaded.
    for (const Case c : {Case{"Splash", true}, Case{"Extra", false}}) {
        SCOPED_TRACE(c.from);
        WriteAsset("Scenes/Garage", OneProbeScene("Garage"));
        ASSERT_TRUE(engine().scenes().LoadNow(c.from));
        SceneManager::LoadScene("Menu");
        Step();
        ASSERT_EQ(Active().name(), "Menu");
        // Lets a read of Garage that is under way finish on the old content; otherwise it might
        // pick up the file written next.
        engine().content().Drain();
        WriteAsset("Scenes/Garage", OneProbeScene("Changed"));
        SceneManager::LoadScene("Garage");
        Step();
        EXPECT_EQ(Active().Find("GarageRoot") != nullptr, c.readAhead);
        EXPECT_EQ(Active().Find("ChangedRoot") != nullptr, !c.readAhead);
    }
}

} // namespace
} // namespace wt
