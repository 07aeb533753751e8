/*
 * Exercises the playback clocks and timed calls of Animator, Animation and Timeline by stepping a
 * test world at sixty frames to the game second. Timeline events reach a ShotRecorder by component
 * and method name, and it notes name, frame and time, so tests can check the exact frame as well
 * as the order. The fixture registers that type and creates one recorder before a test body runs,
 * because the event helper takes its address. MakeTimeline hands out timelines switched off, so
 * the frame in which a test enables one is the zero point of its expected frames.
 */
#include <functional>
#include <string>
#include <vector>

#include "Probe.h"
#include "TestWorld.h"
#include "engine/Animation.h"
#include "engine/Animator.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Sequence.h"
#include "engine/Time.h"
#include "engine/Timeline.h"

namespace wt {
namespace {

// What a timeline calls: each call is noted with the frame and the game time it ran at.
class ShotRecorder : public Component {
public:
    struct Hit {
        std::string name;
        std::uint64_t frame;
        double time;
    };
    std::vector<Hit> hits;
    std::function<void()> onMark; // a call's side effect, when a test needs one

    // The hit is stored before onMark runs, so a callback can read hits.back() to learn which call
    // it is in, and hits.size() already counts that call.
    void Mark(const std::string& name) {
        hits.push_back({name, Time::frameCount(), Time::time()});
        if (onMark) onMark();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Hit& h : hits) out.push_back(h.name);
        return out;
    }

    static void Describe(TypeBuilder<ShotRecorder>& t) { t.Method("Mark", &ShotRecorder::Mark); }
};

using Names = std::vector<std::string>;

class AnimationModelTest : public TestWorld {
protected:
    AnimationModelTest() {
        Registry::Register<ShotRecorder>("ShotRecorder");
        recorder = MakeObjectWith<ShotRecorder>("Director");
    }

    // Builds an event that calls Mark on the shared recorder. The mark travels as the argument, so
    // its text is what turns up in names().
    TimelineEvent At(float time, std::string mark) {
        TimelineEvent e;
        e.time = time;
        e.call.target = &recorder->gameObject();
        e.call.component = "ShotRecorder";
        e.call.method = "Mark";
        e.call.arg = std::move(mark);
        return e;
    }

    // A timeline on an inactive object, so the test chooses when it starts.
    Timeline* MakeTimeline(std::vector<TimelineEvent> events, float duration) {
        auto detached = MakeDetached("Shot");
        // Switched off before the component is added and the object attached: otherwise attaching
        // would enable the timeline and start it at once.
        detached->SetActive(false);
        auto* timeline = detached->AddComponent<Timeline>();
        timeline->events = std::move(events);
        timeline->duration = duration;
        Attach(detached);
        return timeline;
    }

    std::uint64_t Frame() const { return Time::frameCount(); }

    ShotRecorder* recorder = nullptr;
};

TEST_F(AnimationModelTest, AnimatorRemembersParametersAndRebindsToDefaults) {
    auto* animator = MakeObjectWith<Animator>("Gate");
    Registry::SetField(*animator, "parameters", nlohmann::json::parse(R"([
        {"name": "isOpen", "value": 1}, {"name": "gear", "type": 1, "value": 2}, {"name": "Slam", "type": 3}])"),
                       SceneRefResolver{});
    EXPECT_TRUE(animator->GetBool("isOpen"));
    EXPECT_EQ(animator->GetInteger("gear"), 2);

    animator->SetBool("isOpen", false);
    animator->SetFloat("speed", 3.5f); // not authored: created as a float
    animator->SetInteger("isOpen", 7); // a bool used as an int is refused
    EXPECT_TRUE(LogContains("parameter 'isOpen' is bool, not int", LogType::Warning));

    // Switching the object off and on must keep the runtime values: isOpen stays false, which also
    // shows that the refused integer 7 did not get through.
    animator->gameObject().SetActive(false);
    animator->gameObject().SetActive(true);
    EXPECT_FALSE(animator->GetBool("isOpen"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 3.5f);
    EXPECT_FALSE(animator->GetBool("missing"));
    EXPECT_FALSE(animator->HasParameter("missing"));

    // Rebind goes back to the authored set: isOpen returns to 1 and speed, which was created at
    // run time, disappears.
    animator->Rebind();
    EXPECT_TRUE(animator->GetBool("isOpen"));
    EXPECT_FALSE(animator->HasParameter("speed"));
}

TEST_F(AnimationModelTest, TriggerFromABindingIsConsumedOnce) {
    auto* animator = MakeObjectWith<Animator>("Gorilla");
    Registry::Call(*animator, "SetTrigger", "Attack", nullptr);
    // GetBool looks at the trigger without using it up, so the first ConsumeTrigger still succeeds
    // and the second finds it cleared.
    EXPECT_TRUE(animator->GetBool("Attack"));
    EXPECT_TRUE(animator->ConsumeTrigger("Attack"));
    EXPECT_FALSE(animator->ConsumeTrigger("Attack"));
    animator->SetTrigger("Attack");
    animator->ResetTrigger("Attack");
    EXPECT_FALSE(animator->ConsumeTrigger("Attack"));
}

TEST_F(AnimationModelTest, AnimatorClockRunsAtItsSpeedOnlyWhileEnabled) {
    auto* animator = MakeObjectWith<Animator>("Giraffe");
    animator->speed = 2;
    // 30 frames are half a second, and at speed 2 the clock gains 1.0.
    Step(30);
    EXPECT_NEAR(animator->playbackTime(), 1.0, 1e-6);
    animator->SetEnabled(false);
    Step(30);
    EXPECT_NEAR(animator->playbackTime(), 1.0, 1e-6);
}

AnimationClip NamedClip(std::string name, float length, bool loop) {
    AnimationClip c;
    c.name = std::move(name);
    c.length = length;
    c.loop = loop;
    return c;
}

TEST_F(AnimationModelTest, AnimationPlaysForTheClipLengthAndRemembersTheClip) {
    auto* animation = MakeObjectWith<Animation>("Flag");
    animation->clips = {NamedClip("Wave", 0.5f, false), NamedClip("Flutter", 0.2f, true)};
    ASSERT_TRUE(animation->Play("Wave"));
    EXPECT_EQ(animation->clip, "Wave");

    // Half a second is 30 frames, so the clip still plays after 29 and ends on the next one.
    Step(29);
    EXPECT_TRUE(animation->IsPlaying("Wave"));
    EXPECT_NEAR(animation->time(), 29.0 / 60, 1e-6);
    Step();
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(animation->clip, "Wave");

    EXPECT_FALSE(animation->Play("Dance"));
    EXPECT_TRUE(LogContains("has no clip 'Dance'", LogType::Warning));
    EXPECT_EQ(animation->clip, "Wave");

    animation->Play("Flutter");
    Step(120);
    EXPECT_TRUE(animation->IsPlaying("Flutter")); // looping clips play on
    Time::SetTimeScale(0);
    const double held = animation->time();
    Step(10);
    EXPECT_DOUBLE_EQ(animation->time(), held);
}

TEST_F(AnimationModelTest, AnimationPausesWhenSwitchedOffAndPlaysItsDefaultClipWhenNothingIsLeft) {
    auto detached = MakeDetached("Checkpoint");
    auto* animation = detached->AddComponent<Animation>();
    // Clips and default are set before Attach, because attaching enables the component and that is
    // when the default clip starts.
    animation->clips = {NamedClip("Spin", 1, false), NamedClip("Pulse", 1, false)};
    animation->clip = "Spin";
    Attach(detached);
    EXPECT_TRUE(animation->IsPlaying("Spin"));

    animation->Play("Pulse");
    StepSeconds(0.5);
    const double at = animation->time();
    animation->gameObject().SetActive(false);
    // Two seconds off would carry the one-second clip past its end if the time counted; it comes
    // back at the 0.5 it held.
    StepSeconds(2);
    animation->gameObject().SetActive(true);
    EXPECT_TRUE(animation->IsPlaying("Pulse")); // paused, not stopped
    EXPECT_NEAR(animation->time(), at, 1e-9);
    // 0.5 held plus 0.6 passes the length of 1, so nothing is left to resume and the next enabling
    // depends on playAutomatically.
    StepSeconds(0.6);
    EXPECT_FALSE(animation->isPlaying());

    animation->playAutomatically = false;
    animation->SetEnabled(false);
    animation->SetEnabled(true);
    EXPECT_FALSE(animation->isPlaying());
    animation->playAutomatically = true;
    animation->SetEnabled(false);
    animation->SetEnabled(true);
    EXPECT_TRUE(animation->IsPlaying("Pulse")); // the clip last played is now the default
}

TEST_F(AnimationModelTest, TimelineRunsEventsInTimeOrderFromTheFrameAfterItStarts) {
    // Authored out of order; the two at 0.5 keep their authored order.
    Timeline* timeline = MakeTimeline({At(1, "end"), At(0.5f, "mid-a"), At(0, "open"), At(0.5f, "mid-b")}, 1.5f);
    Step(3);
    timeline->gameObject().SetActive(true);
    const std::uint64_t start = Frame();
    const double startTime = Time::time();
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_TRUE(recorder->hits.empty()); // nothing runs inside the enable

    StepSeconds(2);
    ASSERT_EQ(recorder->names(), (Names{"open", "mid-a", "mid-b", "end"}));
    // An event at 0 falls on the first frame after the start; the others land at their time
    // multiplied by 60, so 0.5 gives frame 30 and 1 gives frame 60.
    EXPECT_EQ(recorder->hits[0].frame, start + 1);
    EXPECT_EQ(recorder->hits[1].frame, start + 30);
    EXPECT_EQ(recorder->hits[2].frame, start + 30);
    EXPECT_EQ(recorder->hits[3].frame, start + 60);
    EXPECT_NEAR(recorder->hits[3].time - startTime, 1.0, 1e-9);
    EXPECT_FALSE(timeline->isPlaying()); // done at its duration
    EXPECT_NEAR(timeline->time(), 1.5, 1e-9);
}

TEST_F(AnimationModelTest, TimelineFirstEventWaitsOneFrameHoweverItIsStarted) {
    struct Case {
        const char* what;
        std::function<void(GameObject& shot, Component& starter)> start;
    };
    // Each case enables the shot at once or arranges for it to be enabled in a coming frame.
    const Case cases[] = {
        {"between frames", [](GameObject& shot, Component&) { shot.SetActive(true); }},
        {"from a delayed call",
         [](GameObject& shot, Component& starter) {
             starter.Invoke("activate", 0, [&shot] { shot.SetActive(true); });
         }},
        {"from an update",
         [](GameObject& shot, Component& starter) {
             auto* probe = starter.gameObject().AddComponent<Probe>();
             probe->onUpdate = [&shot](Probe& self) {
                 shot.SetActive(true);
                 self.SetEnabled(false);
             };
         }},
        {"from a sequence",
         [](GameObject& shot, Component& starter) {
             // The object is passed as a parameter instead of being captured: the lambda is a
             // temporary that is gone once this statement ends, and a coroutine resumed later
             // would read its captures from dead memory.
             starter.StartCoroutine([](GameObject& s) -> Sequence {
                 co_await NextFrame();
                 s.SetActive(true);
             }(shot));
         }},
    };
    for (const Case& c : cases) {
        recorder->hits.clear();
        // A duration of 0 still has to let the event at 0 run.
        Timeline* timeline = MakeTimeline({At(0, "open")}, 0);
        c.start(timeline->gameObject(), *recorder);
        // Steps until the shot is on, five frames at most. The first case is already on and takes
        // no step, so enabledAt is the frame of the enabling.
        for (int i = 0; i < 5 && !timeline->gameObject().activeInHierarchy(); ++i) Step();
        ASSERT_TRUE(timeline->gameObject().activeInHierarchy()) << c.what;
        const std::uint64_t enabledAt = Frame();
        EXPECT_TRUE(recorder->hits.empty()) << c.what;
        Step(3);
        ASSERT_EQ(recorder->hits.size(), 1u) << c.what;
        EXPECT_EQ(recorder->hits[0].frame, enabledAt + 1) << c.what;
    }
}

TEST_F(AnimationModelTest, DeactivationStopsATimelineAndEnablingRestartsIt) {
    Timeline* timeline = MakeTimeline({At(0, "fade-in"), At(0.5f, "darkest"), At(1, "fade-end")}, 1);
    GameObject& overlay = timeline->gameObject();
    overlay.SetActive(true);
    StepSeconds(0.25);
    overlay.SetActive(false);
    EXPECT_FALSE(timeline->isPlaying());
    StepSeconds(3);
    EXPECT_EQ(recorder->names(), (Names{"fade-in"}));

    overlay.SetActive(true);
    const std::uint64_t restart = Frame();
    // The new run starts from zero and takes in the events the first one missed, so fade-in is
    // noted twice.
    StepSeconds(2);
    EXPECT_EQ(recorder->names(), (Names{"fade-in", "fade-in", "darkest", "fade-end"}));
    EXPECT_EQ(recorder->hits[1].frame, restart + 1);
    EXPECT_EQ(recorder->hits[2].frame, restart + 30); // timed from the restart, not the first start
}

TEST_F(AnimationModelTest, TimelineHoldsAtTimeScaleZero) {
    Timeline* timeline = MakeTimeline({At(0.5f, "cut")}, 0.5f);
    timeline->gameObject().SetActive(true);
    StepSeconds(0.25);
    Time::SetTimeScale(0);
    const double held = timeline->time();
    Step(600);
    EXPECT_TRUE(recorder->hits.empty());
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_DOUBLE_EQ(timeline->time(), held);
    Time::SetTimeScale(1);
    // 0.25 before the hold plus 0.3 after it make 0.55, just past the cut.
    StepSeconds(0.3);
    EXPECT_EQ(recorder->names(), (Names{"cut"}));
}

TEST_F(AnimationModelTest, ACallThatEndsTheShotStopsTheRestOfItsEvents) {
    // A camera shot's end operation switches the shot's own object off.
    Timeline* timeline = MakeTimeline({At(1, "end"), At(1, "after-end"), At(2, "later")}, 2);
    // Runs inside the timeline's own call, so the object goes off while after-end, due at the same
    // time, is still waiting. Neither that event nor the one at 2 may follow.
    recorder->onMark = [&] {
        if (recorder->hits.back().name == "end") timeline->gameObject().SetActive(false);
    };
    timeline->gameObject().SetActive(true);
    StepSeconds(3);
    EXPECT_EQ(recorder->names(), (Names{"end"}));
    EXPECT_FALSE(timeline->isPlaying());
}

TEST_F(AnimationModelTest, ACallThatRestartsTheTimelineBeginsAFreshRun) {
    Timeline* timeline = MakeTimeline({At(0, "a"), At(0.5f, "loop"), At(0.5f, "never")}, 1);
    // The first loop is hit 2 and restarts the run, which drops that run's never. The second loop
    // is hit 4, fails the size check and lets never through. Without the limit the timeline would
    // restart at each loop and not get past 0.5.
    recorder->onMark = [&] {
        if (recorder->hits.back().name == "loop" && recorder->hits.size() < 4) timeline->Play();
    };
    timeline->gameObject().SetActive(true);
    StepSeconds(1.05);
    EXPECT_EQ(recorder->names(), (Names{"a", "loop", "a", "loop", "never"}));
}

TEST_F(AnimationModelTest, TimelineWithoutPlayOnEnableWaitsForPlay) {
    auto detached = MakeDetached("Intro");
    auto* timeline = detached->AddComponent<Timeline>();
    timeline->playOnEnable = false;
    timeline->events = {At(0, "go")};
    // A detached object counts as inactive. The refused Play is not kept for later either: after
    // Attach, five frames pass without a hit.
    timeline->Play();
    EXPECT_TRUE(LogContains("can't play while it is inactive", LogType::Warning));
    Attach(detached);
    Step(5);
    EXPECT_TRUE(recorder->hits.empty());
    Registry::Call(*timeline, "Play", nullptr, nullptr);
    Step(2);
    EXPECT_EQ(recorder->names(), (Names{"go"}));
}

TEST_F(AnimationModelTest, LoadedTimelineCallsItsAuthoredOperations) {
    Load(R"([
      {"name": "Cutscene", "children": [
        {"name": "Camera", "components": [{"type": "Animation", "clips": [{"name": "Pan", "length": 2}]}]},
        {"name": "Marks", "components": [{"type": "ShotRecorder"}]},
        {"name": "Shot", "components": [{"type": "Timeline", "duration": 1, "events": [
          {"time": 0.5, "call": {"target": "Cutscene/Marks", "component": "ShotRecorder", "method": "Mark", "arg": "half"}},
          {"time": 0, "call": {"target": "Cutscene/Camera", "component": "Animation", "method": "Play", "arg": "Pan"}}
        ]}]}
      ]}
    ])",
         "Cutscene");
    Scene& scene = engine().scenes().active();
    auto* camera = scene.Find("Cutscene/Camera")->GetComponent<Animation>();
    auto* marks = scene.Find("Cutscene/Marks")->GetComponent<ShotRecorder>();
    // Pan is listed but not named as the default clip, so the camera waits for the timeline's
    // call.
    EXPECT_FALSE(camera->isPlaying());
    Step();
    EXPECT_TRUE(camera->IsPlaying("Pan"));
    StepSeconds(0.5);
    EXPECT_EQ(marks->names(), (Names{"half"}));

    nlohmann::json events;
    // Written back, the list keeps the authored order: entry 0 is the event at 0.5, although the
    // one at 0 ran first. Its target comes out with Untitled put before the authored path.
    Registry::GetField(*scene.Find("Cutscene/Shot")->GetComponent<Timeline>(), "events", events);
    EXPECT_EQ(events[0]["call"]["target"], "Untitled/Cutscene/Marks");
}

} // namespace
} // namespace wt
