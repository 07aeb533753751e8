/*
 * Checks when components wake, start, run their frame steps, and are disabled and destroyed.
 * Probes write each call into a shared trace as "label.Call", and the tests compare the trace of
 * one frame or one action with the exact lines expected. Actions hung on a probe's update change
 * the world in the middle of a frame, which shows what takes effect at once and what waits for the
 * end of the frame or for the next one. Later tests cover pausing in the background and the
 * counter that tells of changes among live objects.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Probe.h"
#include "TestWorld.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/Time.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace wt {
namespace {

using Lines = std::vector<std::string>;

// Per-frame steps overridden in the ways game classes do: privately, and through a base.
class StepCounter : public Component {
public:
    // Kept in a common base so that one table can hold different component classes through the
    // same pointer type.
    int updates = 0, fixedUpdates = 0, lateUpdates = 0;
};

class PrivateLate : public StepCounter {
    // Private here, yet a virtual call through the base still reaches it. Code that named the
    // method on this class from outside would not compile.
    void LateUpdate() override { ++lateUpdates; }
};

class FixedBase : public StepCounter {
public:
    void FixedUpdate() override { ++fixedUpdates; }
};

class UpdateOnFixedBase : public FixedBase {
public:
    void Update() override { ++updates; }
    // Left empty: the asset in the test names this type and gives no fields for it.
    static void Describe(TypeBuilder<UpdateOnFixedBase>&) {}
};

class LifecycleTest : public TestWorld {
protected:
    // The trace one frame leaves.
    Lines Frame() {
        // Cleared first, so that lines left by setup or earlier frames do not count.
        Probe::ClearTrace();
        Step();
        return Probe::trace();
    }
    // The trace an action leaves, outside any frame.
    Lines During(const std::function<void()>& action) {
        Probe::ClearTrace();
        action();
        return Probe::trace();
    }
};

TEST_F(LifecycleTest, AwakeRunsOnceWhenTheObjectIsFirstActiveEvenForADisabledComponent) {
    auto detached = MakeDetached("A");
    auto* probe = detached->AddComponent<Probe>();
    probe->SetEnabled(false);
    detached->SetActive(false);
    // Still inactive when it joins the world, so the following frame must not wake it.
    GameObject* a = Attach(detached);
    Step();
    EXPECT_EQ(probe->Count("Awake"), 0) << "an inactive object does not wake";

    // Only Awake appears: the object has become active, but the component is still disabled and
    // gets no OnEnable.
    EXPECT_EQ(During([&] { a->SetActive(true); }), Lines{"A.Awake"});
    a->SetActive(false);
    a->SetActive(true);
    probe->SetEnabled(true);
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    Step(2);
    EXPECT_EQ(probe->Count("Awake"), 1);
}

TEST_F(LifecycleTest, OnEnableRunsEachTimeTheComponentBecomesEnabledAndActive) {
    GameObject* a = MakeObject("A");
    // Filled in by the first row below; the later rows capture it by reference and so see the new
    // component.
    Probe* probe = nullptr;
    struct Case {
        const char* what;
        std::function<void()> act;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"added to a live object", [&] { probe = a->AddComponent<Probe>(); }, {"A.Awake", "A.OnEnable"}},
        {"disabled", [&] { probe->SetEnabled(false); }, {"A.OnDisable"}},
        {"enabled again", [&] { probe->SetEnabled(true); }, {"A.OnEnable"}},
        {"enabled twice", [&] { probe->SetEnabled(true); }, {}},
        {"object deactivated", [&] { a->SetActive(false); }, {"A.OnDisable"}},
        {"enabled while inactive",
         [&] {
             // Both switches happen while the object is inactive, so neither leaves a line; the
             // OnEnable comes with the activation in the next row.
             probe->SetEnabled(false);
             probe->SetEnabled(true);
         },
         {}},
        {"object activated", [&] { a->SetActive(true); }, {"A.OnEnable"}},
        {"deactivated and activated",
         [&] {
             a->SetActive(false);
             a->SetActive(true);
         },
         {"A.OnDisable", "A.OnEnable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(During(c.act), c.expected);
        // Outside the recorded action, so that Start and Update do not show up in the row's trace.
        Step();
    }
    // When added, enabled again, activated, and activated again in the last row.
    EXPECT_EQ(probe->Count("OnEnable"), 4);
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdateAlsoWhenEnabledLater) {
    auto* a = MakeObjectWith<Probe>("A");
    auto* b = MakeObjectWith<Probe>("B");
    b->SetEnabled(false);
    auto* c = MakeObjectWith<Probe>("C");
    c->SetEnabled(false);
    EXPECT_EQ(a->Count("Start"), 0) << "Start waits for the next frame";

    EXPECT_EQ(Frame(), (Lines{"A.Start", "A.Update", "A.LateUpdate"}));
    b->SetEnabled(true);
    // B.Start comes before A.Update: pending starts run for all components before the first update
    // of the frame.
    EXPECT_EQ(Frame(), (Lines{"B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));

    // Enabled in the middle of a frame: no Update before its Start in the next one.
    a->onUpdate = [&](Probe& self) {
        // The starts of this frame are already over, so C hears OnEnable now and its Start and
        // first Update wait for the next frame.
        c->SetEnabled(true);
        self.onUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Lines{"A.Update", "C.OnEnable", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
    EXPECT_EQ(Frame(),
              (Lines{"C.Start", "A.Update", "B.Update", "C.Update", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"}));

    // Neither switching the component nor switching its object may bring a second Start.
    a->SetEnabled(false);
    a->SetEnabled(true);
    a->gameObject().SetActive(false);
    a->gameObject().SetActive(true);
    Step(2);
    for (Probe* p : {a, b, c}) EXPECT_EQ(p->Count("Start"), 1) << p->gameObject().name();
}

TEST_F(LifecycleTest, OnDisableRunsWhenTheComponentStopsBeingEnabledAndActive) {
    GameObject* parent = MakeObject("P");
    auto* probe = MakeObjectWith<Probe>("A", parent);
    Step();
    struct Case {
        const char* what;
        std::function<void()> act;
        Lines expected;
    };
    // The rows run in order on one probe, each from the state the row above left. An empty list
    // means the probe was already off, for whatever reason, and must not hear a second OnDisable.
    const std::vector<Case> cases = {
        {"component disabled", [&] { probe->SetEnabled(false); }, {"A.OnDisable"}},
        {"object deactivated while disabled", [&] { probe->gameObject().SetActive(false); }, {}},
        {"re-enabled",
         [&] {
             probe->gameObject().SetActive(true);
             probe->SetEnabled(true);
         },
         {"A.OnEnable"}},
        {"own object deactivated", [&] { probe->gameObject().SetActive(false); }, {"A.OnDisable"}},
        {"reactivated", [&] { probe->gameObject().SetActive(true); }, {"A.OnEnable"}},
        {"parent deactivated", [&] { parent->SetActive(false); }, {"A.OnDisable"}},
        {"own object deactivated under an inactive parent", [&] { probe->gameObject().SetActive(false); }, {}},
        {"both reactivated",
         [&] {
             // The object itself is still inactive after this, so the single OnEnable comes from
             // the next line.
             parent->SetActive(true);
             probe->gameObject().SetActive(true);
         },
         {"A.OnEnable"}},
        {"destroyed",
         [&] {
             Destroy(probe);
             // The destruction happens at the end of this frame. Transitions leaves out the
             // frame's own steps, so only the disabling and destroying remain.
             Step();
         },
         {"A.OnDisable", "A.OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        During(c.act);
        EXPECT_EQ(Probe::Transitions(), c.expected);
    }
}

TEST_F(LifecycleTest, OnDestroyRunsOnlyAfterAwakeAndAtTheEndOfTheFrame) {
    auto* live = MakeObjectWith<Probe>("Live");
    // This handle keeps the object's memory, so the probe on it can still be read after the
    // destruction.
    auto sleeper = MakeDetached("Sleeper");
    auto* neverAwake = sleeper->AddComponent<Probe>();
    sleeper->SetActive(false);
    Attach(sleeper);
    auto* after = MakeObjectWith<Probe>("After");
    Step();

    live->onUpdate = [&](Probe& self) {
        Destroy(&self);
        Destroy(sleeper.get());
        Destroy(&self); // twice is harmless
    };
    // Live still gets its LateUpdate in the frame that destroys it. The sleeper leaves no line,
    // having never been awake.
    EXPECT_EQ(Frame(), (Lines{"Live.Update", "After.Update", "Live.LateUpdate", "After.LateUpdate", "Live.OnDisable",
                              "Live.OnDestroy"}));
    EXPECT_EQ(neverAwake->Count("OnDestroy"), 0);
    EXPECT_EQ(neverAwake->Count("OnDisable"), 0);
    EXPECT_EQ(live->Count("OnDestroy"), 1);
    EXPECT_EQ(after->Count("OnDestroy"), 0);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto* killer = MakeObjectWith<Probe>("Killer");
    GameObject* victim = MakeObject("Victim");
    victim->AddComponent<Probe>();
    GameObject* child = MakeObject("Child", victim);
    // A Ref turns false once its object is destroyed, which a plain pointer cannot show.
    Ref<GameObject> victimRef(victim), childRef(child);
    Step();

    bool seenAfterDestroy = false;
    killer->onUpdate = [&](Probe&) {
        Destroy(victim);
        // Asked right after Destroy: the reference, the component and the lookup by path must all
        // still work.
        seenAfterDestroy =
            victimRef && victim->GetComponent<Probe>() && SceneManager::GetActiveScene().Find("Victim/Child") == child;
    };
    // Keeps an earlier failure, so the flag stays true only if both checks in the frame pass.
    killer->onLateUpdate = [&](Probe&) { seenAfterDestroy = seenAfterDestroy && victimRef && childRef; };
    EXPECT_EQ(Frame(), (Lines{"Killer.Update", "Victim.Update", "Killer.LateUpdate", "Victim.LateUpdate",
                              "Victim.OnDisable", "Victim.OnDestroy"}));
    EXPECT_TRUE(seenAfterDestroy) << "the object lives on until the frame ends";
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(SceneManager::GetActiveScene().Find("Victim"), nullptr);
    // Cleared because the action would go on using the victim, which is now destroyed.
    killer->onUpdate = nullptr;
    EXPECT_EQ(Frame(), (Lines{"Killer.Update", "Killer.LateUpdate"}));
}

TEST_F(LifecycleTest, ChildActivationFollowsItsParents) {
    auto detached = MakeDetached("P");
    detached->AddComponent<Probe>();
    detached->SetActive(false);
    GameObject* parent = Attach(detached);
    GameObject* child = MakeObject("C", parent);
    child->AddComponent<Probe>();
    GameObject* grandchild = MakeObject("G", child);
    grandchild->AddComponent<Probe>();
    grandchild->SetActive(false);
    // The child's own switch stays on; it is inactive only because its parent is.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(Probe::trace().empty());

    // Parents wake first; an object inactive itself stays asleep.
    EXPECT_EQ(During([&] { parent->SetActive(true); }), (Lines{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_FALSE(grandchild->activeInHierarchy());

    // The grandchild is silent here because it has never been awake.
    EXPECT_EQ(During([&] { parent->SetActive(false); }), (Lines{"P.OnDisable", "C.OnDisable"}));
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    // Moving under another parent takes that parent's state.
    GameObject* live = MakeObject("Live");
    // C woke earlier, so the move brings only OnEnable, and no second Awake.
    EXPECT_EQ(During([&] { child->SetParent(live); }), Lines{"C.OnEnable"});
    EXPECT_EQ(During([&] { grandchild->SetActive(true); }), (Lines{"G.Awake", "G.OnEnable"}));
    // Leaving a live parent switches off the whole branch, the moved object first and then its
    // child.
    EXPECT_EQ(During([&] { child->SetParent(parent); }), (Lines{"C.OnDisable", "G.OnDisable"}));
}

TEST_F(LifecycleTest, ComponentsAddedToALiveObjectWakeAtOnce) {
    GameObject* a = MakeObject("A");
    auto* adder = a->AddComponent<Probe>();
    // Two probes will sit on this object; the other keeps the object's name as its label, so the
    // trace can tell them apart.
    adder->label = "Adder";
    Step();

    Probe* added = nullptr;
    adder->onUpdate = [&](Probe&) {
        // Awake and OnEnable have both run by the time AddComponent returns. Start and the first
        // Update wait for the next frame, although this one is still walking its updates.
        added = a->AddComponent<Probe>();
        EXPECT_EQ(added->Count("Awake"), 1);
        EXPECT_EQ(added->Count("OnEnable"), 1);
        adder->onUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Lines{"Adder.Update", "A.Awake", "A.OnEnable", "Adder.LateUpdate"}));
    EXPECT_EQ(Frame(), (Lines{"A.Start", "Adder.Update", "A.Update", "Adder.LateUpdate", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, AComponentDeactivatingItsOwnObjectInUpdate) {
    GameObject* o = MakeObject("O");
    auto* first = o->AddComponent<Probe>();
    auto* second = o->AddComponent<Probe>();
    first->label = "X";
    second->label = "Y";
    MakeObjectWith<Probe>("Z");
    Step();

    first->onUpdate = [&](Probe&) { o->SetActive(false); };
    // Y loses its Update although the walk had already begun, both lose their LateUpdate, and Z,
    // on another object, runs as usual.
    EXPECT_EQ(Frame(), (Lines{"X.Update", "X.OnDisable", "Y.OnDisable", "Z.Update", "Z.LateUpdate"}));
    EXPECT_EQ(Frame(), (Lines{"Z.Update", "Z.LateUpdate"}));

    first->onUpdate = nullptr;
    EXPECT_EQ(During([&] { o->SetActive(true); }), (Lines{"X.OnEnable", "Y.OnEnable"}));
    // Update and LateUpdate for each of X, Y and Z; a repeated Awake or Start would make it more
    // than six.
    EXPECT_EQ(Frame().size(), 6u) << "no second Awake or Start";
}

TEST_F(LifecycleTest, EveryOverriddenFrameStepRunsWhicheverWayTheComponentWasMade) {
    // Has to come before the load, since the asset refers to the component by this name.
    Registry::Register<UpdateOnFixedBase>("LifecycleTestUpdateOnFixedBase");
    WriteAsset("Props/Stepper", R"({"name": "Stepper", "components": [{"type": "LifecycleTestUpdateOnFixedBase"}]})");
    auto stepper = Resources::Load("Props/Stepper");
    ASSERT_TRUE(stepper);
    struct Case {
        const char* what;
        StepCounter* counter;
        int updates, fixedUpdates, lateUpdates;
    };
    // The four components are made before the clock runs, so their counters all cover the same
    // second.
    const std::vector<Case> cases = {
        {"a private override", MakeObjectWith<PrivateLate>("A"), 0, 0, 60},
        {"overrides in a class and its base", MakeObjectWith<UpdateOnFixedBase>("B"), 60, 50, 0},
        {"made from content", Instantiate(*stepper)->GetComponent<UpdateOnFixedBase>(), 60, 50, 0},
        {"handed over ready-made",
         static_cast<StepCounter*>(MakeObject("D")->AddComponent(std::make_shared<UpdateOnFixedBase>())), 60, 50, 0},
    };
    StepSeconds(1); // 60 frames, 50 fixed steps of 0.02 s
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.counter->updates, c.updates);
        EXPECT_EQ(c.counter->fixedUpdates, c.fixedUpdates);
        EXPECT_EQ(c.counter->lateUpdates, c.lateUpdates);
    }
}

TEST_F(LifecycleTest, UpdateOrderStaysStableAsComponentsLeave) {
    std::vector<Probe*> probes;
    for (const char* name : {"A", "B", "C", "D", "E"}) probes.push_back(MakeObjectWith<Probe>(name));
    Step();
    // Runs one frame and returns the names updated, in order: "A.Update" gives "A", while
    // "A.LateUpdate" does not end in ".Update" and is skipped.
    auto updates = [&] {
        Lines out;
        for (const std::string& line : Frame())
            if (line.ends_with(".Update")) out.push_back(line.substr(0, line.find('.')));
        return out;
    };
    EXPECT_EQ(updates(), (Lines{"A", "B", "C", "D", "E"}));

    // Leaving during the walk: the rest of this frame runs as before.
    probes[1]->onUpdate = [&](Probe& self) {
        // C is switched off just before its turn and is skipped at once; D and E must neither be
        // skipped nor run twice.
        probes[2]->SetEnabled(false);
        self.onUpdate = nullptr;
    };
    EXPECT_EQ(updates(), (Lines{"A", "B", "D", "E"}));
    probes[0]->SetEnabled(false);
    EXPECT_EQ(updates(), (Lines{"B", "D", "E"}));
    probes[2]->SetEnabled(true);
    probes[0]->SetEnabled(true);
    // Where the returning components join the order is left open; what counts is that all five run
    // and that the order then stays the same.
    const Lines settled = updates();
    EXPECT_EQ(settled.size(), 5u);
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(updates(), settled);
}

// Hears the app go to the background and come back.
class PauseListener : public Component {
public:
    std::vector<bool> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

// Never ends by itself and writes through a reference, so the counter must stay alive for as long
// as the coroutine can be resumed.
Sequence CountRealSeconds(int& count) {
    for (;;) {
        co_await WaitForSecondsRealtime(1);
        ++count;
    }
}

TEST_F(LifecycleTest, InTheBackgroundOnlyTheDevicesClockAndScreensOfOutsideServicesRun) {
    auto* game = MakeObject("Game")->AddComponent<Probe>();
    auto* listener = game->gameObject().AddComponent<PauseListener>();
    int seconds = 0;
    game->StartCoroutine(CountRealSeconds(seconds));
    Step();
    Application& app = engine().application();
    // A copy, to be compared with the clocks after the pause.
    const TimeState before = engine().time();
    app.SetPaused(true);            // the window lost focus,
    app.SetCovered("advert", true); // then an advert covered the game: still one pause
    auto* screen = MakeObject("AdScreen")->AddComponent<Probe>();
    // Lets this component go on starting and updating while the rest of the game stands still.
    screen->runInBackground = true; // the advert's own screen
    StepSeconds(120);
    // The one update comes from the frame before the pause.
    EXPECT_EQ(game->Count("Update"), 1);
    EXPECT_EQ(seconds, 0);
    EXPECT_EQ(screen->Count("Start"), 1);
    EXPECT_GT(screen->Count("Update"), 100);
    EXPECT_EQ(engine().time().time, before.time);
    EXPECT_EQ(engine().time().unscaledTime, before.unscaledTime);
    // Real time goes on in the background; the tolerance is a little more than one frame of 1/60
    // s.
    EXPECT_NEAR(Time::realtimeSinceStartup() - before.realtimeSinceStartup, 120, 0.02);
    // Two reasons held the pause, and it ends only when both are gone. The listener therefore
    // hears one true and one false, not two of each.
    app.SetPaused(false); // focus back, the advert still up
    EXPECT_TRUE(Application::isPaused());
    app.SetCovered("advert", false);
    EXPECT_FALSE(Application::isPaused());
    EXPECT_EQ(listener->heard, (std::vector<bool>{true, false}));
    // Enough for one wait of a second but not for two; the 120 s in the background add nothing to
    // the count.
    StepSeconds(1.5);
    EXPECT_EQ(seconds, 1); // the count goes on from where it stood
    EXPECT_GT(game->Count("Update"), 1);
}

TEST_F(LifecycleTest, TheLiveRevisionMovesWithEveryChangeASearchOfTheLiveObjectsCouldSee) {
    GameObject* crate = MakeObject("Crate");
    GameObject* truck = MakeObject("Truck");
    // Settles the new objects first, so that the revision taken next is one that idle frames
    // should leave alone.
    Step();
    const std::uint64_t quiet = GameObject::liveRevision();
    Step(3);
    EXPECT_EQ(GameObject::liveRevision(), quiet) << "frames that change nothing leave it";
    // All rows act on the same crate, so they must keep their order: it needs its probe before
    // that can be destroyed, and it goes last itself.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"deactivated", [&] { crate->SetActive(false); }},
        {"activated", [&] { crate->SetActive(true); }},
        {"reparented", [&] { crate->transform().SetParent(&truck->transform()); }},
        {"given a component", [&] { crate->AddComponent<Probe>(); }},
        {"a component destroyed",
         [&] {
             Destroy(crate->GetComponent<Probe>());
             // Destroy takes effect at the end of a frame, so the revision is compared only after
             // one.
             Step();
         }},
        {"destroyed",
         [&] {
             Destroy(crate);
             Step();
         }},
    };
    for (const auto& [what, change] : changes) {
        const std::uint64_t before = GameObject::liveRevision();
        change();
        // Asks only that the number differs, as one change may move it by more than one.
        EXPECT_NE(GameObject::liveRevision(), before) << what;
    }
}

} // namespace
} // namespace wt
