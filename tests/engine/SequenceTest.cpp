/*
 * Steps a small test world frame by frame and checks in which frame coroutine sequences and
 * delayed calls run, and when they are stopped, refused or freed. The sequences are started on a
 * component and write the frame of their resumption into a shared Progress, or a line into a log
 * or the Probe trace, which the test reads between steps. Frame counts follow from a step of 1/60
 * s, so 0.5 s of game time is 30 frames at time scale 1. Time scale is shared state that a test
 * sets before it steps.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Probe.h"
#include "TestWorld.h"
#include "engine/Registry.h"
#include "engine/Sequence.h"
#include "engine/Time.h"

namespace wt {
namespace {

using Lines = std::vector<std::string>;
// Serves both as a result (the wait did not end) and as a stop frame that no loop index from 0
// upwards can equal.
constexpr int kNever = -1;

// Counts calls of its bindable operation, for delayed calls by name.
class Pinger : public Component {
public:
    int pings = 0;
    void Ping() { ++pings; }
    void PingTimes(int n) { pings += n; }
    static void Describe(TypeBuilder<Pinger>& t) {
        t.Method("Ping", &Pinger::Ping).Method("PingTimes", &Pinger::PingTimes);
    }
};

// How far a sequence got. Its coroutine frame holds a copy of the pointer, so
// use_count() == 1 tells that the frame is gone.
struct Progress {
    std::uint64_t resumedAt = 0; // frame of the resumption, 0 while waiting
};

// Holds only while the test itself owns exactly one pointer; a second copy in the test would make
// this false even after the frame is gone.
bool FrameFreed(const std::shared_ptr<Progress>& p) { return p.use_count() == 1; }

// Both parameters are taken by value because the coroutine goes on after the caller's expression
// has ended; a reference would dangle once it has suspended.
Sequence WaitOnce(WaitAwaiter wait, std::shared_ptr<Progress> p) {
    co_await wait;
    p->resumedAt = Time::frameCount();
}

Sequence Note(std::string line, WaitAwaiter wait) {
    co_await wait;
    Probe::trace().push_back(line);
}

// Keeps a raw pointer across the wait, so the log must outlive the sequence. The two lines around
// the wait show in which frame each half ran.
Sequence Inner(Lines* log) {
    log->push_back("inner start");
    co_await NextFrame();
    log->push_back("inner end");
}

// Never suspends; the co_return alone is what makes it a coroutine. Awaiting it shows whether a
// sequence without a wait costs a frame.
Sequence Instant(Lines* log) {
    log->push_back("instant");
    co_return;
}

Sequence Outer(Lines* log) {
    log->push_back("outer start");
    co_await Instant(log);
    co_await Inner(log);
    log->push_back("outer resumed");
    co_await NextFrame();
    log->push_back("outer end");
}

// Awaits the handle of a sequence that runs on its own, unlike Outer, which awaits sequences it
// creates itself.
Sequence AwaitHandle(SequenceHandle other, std::shared_ptr<Progress> p) {
    co_await other;
    p->resumedAt = Time::frameCount();
}

class SequenceTest : public TestWorld {
protected:
    // Runs after owner_ has been made, because member initialisers come before the constructor
    // body. That order works since owner_ is a Probe and does not need Pinger to be registered.
    SequenceTest() { Registry::Register<Pinger>("SequenceTestPinger"); }

    // Steps until the sequence resumed; the number of frames it took, or kNever.
    int FramesUntilResumed(const Progress& p, int limit = 200) {
        // Counts from this call and not from the start of the sequence, so frames stepped earlier
        // are left out of the result.
        const std::uint64_t start = Time::frameCount();
        // The limit keeps a wait that never ends from hanging the test. It must stay above the
        // longest expected wait, 60 frames here, or a slow wait would be reported as kNever.
        for (int i = 0; i < limit && p.resumedAt == 0; ++i) Step();
        return p.resumedAt == 0 ? kNever : static_cast<int>(p.resumedAt - start);
    }

    Probe* owner_ = MakeObjectWith<Probe>("Owner");
};

TEST_F(SequenceTest, EveryWaitUnderTimeScaleZeroAndOne) {
    struct Case {
        const char* name;
        // A factory and not a finished wait, so that each wait is built in its own loop pass,
        // after the time scale has been set and at that pass's frame number.
        std::function<WaitAwaiter()> wait;
        double timeScale;
        int frames;
    };
    // Fixes its target when called: at frame 100 it waits for frame 105. Built once ahead of the
    // loop, the target would already have passed for later cases.
    auto fifthFrame = [] {
        const std::uint64_t until = Time::frameCount() + 5;
        return WaitUntil([until] { return Time::frameCount() >= until; });
    };
    // Game-time waits stretch with the scale: 0.5 s at scale 0.5 advances 1/120 s a frame and
    // takes 60 frames, and at scale 0 it never ends. Realtime, predicate and frame waits give the
    // same count at scale 0 as at 1. A wait of zero seconds still costs one frame.
    const std::vector<Case> cases = {
        {"WaitForSeconds", [] { return WaitForSeconds(0.5); }, 1, 30},
        {"WaitForSeconds", [] { return WaitForSeconds(0.5); }, 0.5, 60},
        {"WaitForSeconds", [] { return WaitForSeconds(0.5); }, 0, kNever},
        {"WaitForSeconds(0)", [] { return WaitForSeconds(0); }, 1, 1},
        {"WaitForSecondsRealtime", [] { return WaitForSecondsRealtime(0.5); }, 1, 30},
        {"WaitForSecondsRealtime", [] { return WaitForSecondsRealtime(0.5); }, 0, 30},
        {"WaitUntil", fifthFrame, 1, 5},
        {"WaitUntil", fifthFrame, 0, 5},
        {"NextFrame", [] { return NextFrame(); }, 1, 1},
        {"NextFrame", [] { return NextFrame(); }, 0, 1},
        {"WaitForEndOfFrame", [] { return WaitForEndOfFrame(); }, 1, 1},
        {"WaitForEndOfFrame", [] { return WaitForEndOfFrame(); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at time scale " + std::to_string(c.timeScale));
        Time::SetTimeScale(static_cast<float>(c.timeScale));
        auto p = std::make_shared<Progress>();
        ASSERT_TRUE(owner_->StartCoroutine(WaitOnce(c.wait(), p)));
        EXPECT_EQ(FramesUntilResumed(*p), c.frames);
        // The game-time wait at scale 0 is still pending here; without this it would be carried
        // into the following cases.
        owner_->StopAllCoroutines();
    }
}

TEST_F(SequenceTest, GameTimeWaitPausesWhileTimeIsStopped) {
    auto p = std::make_shared<Progress>();
    owner_->StartCoroutine(WaitOnce(WaitForSeconds(1), p));
    Step(30);
    Time::SetTimeScale(0);
    Step(100);
    EXPECT_EQ(p->resumedAt, 0u);
    Time::SetTimeScale(1);
    // Half of the 60 frames were used before the stop and the 100 stopped frames added nothing, so
    // 30 remain.
    EXPECT_EQ(FramesUntilResumed(*p), 30);
}

TEST_F(SequenceTest, WaitUntilTestsItsPredicateExactlyOncePerFrame) {
    // Shared between the predicate, which lives on inside the waiting sequence, and the test,
    // which reads the frames afterwards.
    auto calls = std::make_shared<std::vector<std::uint64_t>>();
    auto p = std::make_shared<Progress>();
    owner_->StartCoroutine(WaitOnce(WaitUntil([calls] {
                                        calls->push_back(Time::frameCount());
                                        return calls->size() == 10;
                                    }),
                                    p));
    const std::uint64_t start = Time::frameCount();
    // Ten more steps than needed, so a predicate that was still tested after it had returned true
    // would push the count past 10.
    Step(20);
    ASSERT_EQ(calls->size(), 10u);
    // The first test falls in the frame after the start, not in the StartCoroutine call itself,
    // hence start + 1.
    for (std::size_t i = 0; i < calls->size(); ++i) EXPECT_EQ((*calls)[i], start + 1 + i);
    EXPECT_EQ(p->resumedAt, start + 10);
}

TEST_F(SequenceTest, WaitsResumeInTheirPhaseOfTheFrame) {
    owner_->onUpdate = [](Probe& self) {
        self.StartCoroutine(Note("end of frame", WaitForEndOfFrame()));
        self.StartCoroutine(Note("next frame", NextFrame()));
        // Clears the hook so the two sequences are started once; otherwise the second frame's
        // trace would hold lines from new ones.
        self.onUpdate = nullptr;
    };
    Step();
    // "next frame" was started in the same Update but must be absent here, while "end of frame"
    // comes after LateUpdate of the very frame that started it.
    EXPECT_EQ(Probe::trace(), (Lines{"Owner.Awake", "Owner.OnEnable", "Owner.Start", "Owner.Update", "Owner.LateUpdate",
                                     "end of frame"}));
    Probe::ClearTrace();
    Step();
    EXPECT_EQ(Probe::trace(), (Lines{"next frame", "Owner.Update", "Owner.LateUpdate"}));
}

TEST_F(SequenceTest, AnAwaitedSequenceRunsToItsEndAsPartOfTheOuterOne) {
    Lines log;
    SequenceHandle h = owner_->StartCoroutine(Outer(&log));
    // StartCoroutine runs the body at once up to its first real wait. Instant ends without
    // suspending, so the inner sequence is reached before any step.
    EXPECT_EQ(log, (Lines{"outer start", "instant", "inner start"}));
    Step();
    // The outer sequence goes on in the same frame in which the inner one ends; no extra frame is
    // spent on the return.
    EXPECT_EQ(log, (Lines{"outer start", "instant", "inner start", "inner end", "outer resumed"}));
    EXPECT_TRUE(h.running());
    Step();
    EXPECT_EQ(log.back(), "outer end");
    EXPECT_FALSE(h.running());

    // Stopping the outer sequence while the inner one waits ends both.
    log.clear();
    h = owner_->StartCoroutine(Outer(&log));
    owner_->StopCoroutine(h);
    // A full run needs two steps, so three are enough to expose a part that survived the stop.
    Step(3);
    EXPECT_EQ(log, (Lines{"outer start", "instant", "inner start"}));
}

TEST_F(SequenceTest, AwaitingAHandleWaitsUntilThatSequenceEnds) {
    auto* other = MakeObjectWith<Probe>("Other");
    struct Case {
        const char* what;
        std::function<SequenceHandle(const std::shared_ptr<Progress>&)> start;
        int stopAfter; // frames, or kNever
        // One frame of slack, since the waiter may be resumed before or after the awaited sequence
        // within a frame.
        int earliest;
        int latest;
    };
    // 0.5 s ends at frame 30. The 9 s wait would need 540 frames, so only the stop after 10 steps
    // can end it within the loop. An empty handle counts as already ended and costs the waiter one
    // frame.
    const std::vector<Case> cases = {
        {"finishes", [&](auto& p) { return other->StartCoroutine(WaitOnce(WaitForSeconds(0.5), p)); }, kNever, 30, 31},
        {"is stopped", [&](auto& p) { return other->StartCoroutine(WaitOnce(WaitForSeconds(9), p)); }, 10, 10, 11},
        {"was refused", [](auto&) { return SequenceHandle(); }, kNever, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto awaited = std::make_shared<Progress>();
        auto waiter = std::make_shared<Progress>();
        SequenceHandle h = c.start(awaited);
        owner_->StartCoroutine(AwaitHandle(h, waiter));
        const std::uint64_t start = Time::frameCount();
        for (int i = 0; i < 40; ++i) {
            // i is the number of steps already done, so stopAfter 10 stops the sequence between
            // the tenth and eleventh step.
            if (i == c.stopAfter) other->StopCoroutine(h);
            Step();
        }
        // Also catches a waiter that never resumed, since its frame stays 0.
        EXPECT_GE(waiter->resumedAt, start + c.earliest);
        EXPECT_LE(waiter->resumedAt, start + c.latest);
    }
}

TEST_F(SequenceTest, DeactivationStopsSequencesForGoodButDisablingTheComponentDoesNot) {
    for (auto wait : {std::function<WaitAwaiter()>([] { return WaitForSeconds(0.1); }),
                      std::function<WaitAwaiter()>([] { return NextFrame(); })}) {
        auto p = std::make_shared<Progress>();
        SequenceHandle h = owner_->StartCoroutine(WaitOnce(wait(), p));
        owner_->gameObject().SetActive(false);
        // Checked before any step: deactivation ends the sequence and frees its frame inside the
        // SetActive call, not at the next update.
        EXPECT_FALSE(h.running());
        EXPECT_TRUE(FrameFreed(p));
        owner_->gameObject().SetActive(true);
        Step(60);
        EXPECT_EQ(p->resumedAt, 0u) << "a stopped sequence never resumes";
    }

    auto p = std::make_shared<Progress>();
    owner_->StartCoroutine(WaitOnce(WaitForSeconds(0.1), p));
    owner_->SetEnabled(false);
    // 0.1 s is 6 frames, the same as on an enabled component.
    EXPECT_EQ(FramesUntilResumed(*p), 6);
}

TEST_F(SequenceTest, DestroyingTheComponentStopsItsSequences) {
    auto p = std::make_shared<Progress>();
    // A second component on the same object, needed because owner_ is gone after the next step and
    // must not be used again.
    auto* sibling = owner_->gameObject().AddComponent<Probe>();
    owner_->StartCoroutine(WaitOnce(NextFrame(), p));
    Destroy(owner_);
    Step(); // the sequences run before destruction at the end of this frame
    EXPECT_NE(p->resumedAt, 0u);

    auto late = std::make_shared<Progress>();
    sibling->StartCoroutine(WaitOnce(WaitForSeconds(0.1), late));
    Destroy(sibling);
    Step();
    // One step is well short of 0.1 s, so the frame was freed by the destruction and not by the
    // sequence finishing.
    EXPECT_TRUE(FrameFreed(late));
    Step(20);
    EXPECT_EQ(late->resumedAt, 0u);
}

TEST_F(SequenceTest, StartingOnAnInactiveObjectIsRefusedWithAnError) {
    GameObject* sleeper = MakeObject("Sleeper");
    auto* probe = sleeper->AddComponent<Probe>();
    sleeper->SetActive(false);
    auto p = std::make_shared<Progress>();
    SequenceHandle h = probe->StartCoroutine(WaitOnce(NextFrame(), p));
    EXPECT_FALSE(h);
    EXPECT_TRUE(FrameFreed(p)) << "the refused sequence is dropped, not kept for later";
    EXPECT_TRUE(
        LogContains("Coroutine couldn't be started because the game object 'Sleeper' is inactive!", LogType::Error));
    EXPECT_TRUE(LogContains("Activate it (and its parents) first, or start the sequence from OnEnable"));
    sleeper->SetActive(true);
    // Activating the object afterwards must not bring the refused sequence back.
    Step(3);
    EXPECT_EQ(p->resumedAt, 0u);
}

Sequence ThrowsAfterAFrame(std::shared_ptr<Progress> p) {
    co_await NextFrame();
    // A plain marker here, not a frame number: it shows that the body got as far as the throw.
    p->resumedAt = 1;
    throw std::runtime_error("the tank is empty");
}

TEST_F(SequenceTest, ASequenceThatThrowsEndsAndLogsWhatWentWrong) {
    auto* probe = MakeObjectWith<Probe>("Thrower");
    auto p = std::make_shared<Progress>();
    probe->StartCoroutine(ThrowsAfterAFrame(p));
    Step(2);
    EXPECT_EQ(p->resumedAt, 1u);
    EXPECT_TRUE(LogContains("A sequence ended with an exception (the tank is empty)", LogType::Error));
    EXPECT_TRUE(FrameFreed(p));
    Step(2); // nothing left to resume
}

TEST_F(SequenceTest, DelayedCallsRunInGameTime) {
    auto* pinger = MakeObjectWith<Pinger>("Pinger");
    pinger->Invoke("Ping", 0.5f);
    EXPECT_TRUE(pinger->IsInvoking("Ping"));
    // 0.5 s is 30 frames, so 29 steps must leave the call pending and the next one must run it.
    Step(29);
    EXPECT_EQ(pinger->pings, 0);
    Step();
    EXPECT_EQ(pinger->pings, 1);
    EXPECT_FALSE(pinger->IsInvoking("Ping"));

    // Stopped time holds the call back.
    pinger->Invoke("Ping", 0.1f);
    Time::SetTimeScale(0);
    Step(60);
    EXPECT_EQ(pinger->pings, 1);
    Time::SetTimeScale(1);
    Step(6);
    EXPECT_EQ(pinger->pings, 2);

    // Refused up front: a delayed call has no argument to give.
    pinger->Invoke("NoSuchOperation", 0);
    EXPECT_TRUE(LogContains("has no operation 'NoSuchOperation'", LogType::Error));
    pinger->Invoke("PingTimes", 0);
    EXPECT_TRUE(LogContains("PingTimes", LogType::Error));
    EXPECT_FALSE(pinger->IsInvoking("PingTimes"));
    // Both refused calls had no delay, so a single frame would show it if either had been queued
    // after all.
    Step();
    EXPECT_EQ(pinger->pings, 2);
}

TEST_F(SequenceTest, ASequenceStartedFromADelayedCallCountsFromThatFrame) {
    auto* pinger = MakeObjectWith<Pinger>("Pinger");
    auto p = std::make_shared<Progress>();
    std::uint64_t startedAt = 0;
    // The lambda captures locals by reference, which works because they outlive the steps that run
    // it.
    pinger->Invoke("start", 0.1f, [&] {
        startedAt = Time::frameCount();
        pinger->StartCoroutine(WaitOnce(NextFrame(), p));
    });
    // 0.1 s is 6 frames, so the call runs in the last of these steps. The sequence it starts must
    // not resume in that same frame.
    Step(6);
    ASSERT_NE(startedAt, 0u);
    EXPECT_EQ(p->resumedAt, 0u);
    Step();
    EXPECT_EQ(p->resumedAt, startedAt + 1);
}

TEST_F(SequenceTest, RepeatingCallsAndCancelling) {
    int ticks = 0, other = 0;
    owner_->InvokeRepeating("tick", 0.1f, 0.25f, [&] { ++ticks; });
    owner_->Invoke("other", 0.5f, [&] { ++other; });
    StepSeconds(1);
    EXPECT_EQ(ticks, 4); // at 0.1, 0.35, 0.6 and 0.85 s
    EXPECT_EQ(other, 1);

    owner_->Invoke("other", 0.1f, [&] { ++other; });
    // Cancelling by name leaves calls under other names pending.
    owner_->CancelInvoke("tick");
    EXPECT_FALSE(owner_->IsInvoking("tick"));
    EXPECT_TRUE(owner_->IsInvoking("other"));
    StepSeconds(1);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(other, 2);

    // Even a repeating call without delay does not run inside InvokeRepeating, so cancelling
    // before the first step leaves ticks at 4.
    owner_->InvokeRepeating("tick", 0, 0.1f, [&] { ++ticks; });
    owner_->Invoke("other", 0.1f, [&] { ++other; });
    owner_->CancelInvoke();
    StepSeconds(1);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(other, 2);
}

TEST_F(SequenceTest, DelayedCallsOutliveDeactivationAndDieWithTheComponent) {
    int calls = 0;
    owner_->Invoke("call", 0.1f, [&] { ++calls; });
    // Unlike a sequence, a delayed call keeps its schedule while the object is inactive.
    owner_->gameObject().SetActive(false);
    StepSeconds(0.2);
    EXPECT_EQ(calls, 1);

    owner_->gameObject().SetActive(true);
    owner_->InvokeRepeating("call", 0.1f, 0.1f, [&] { ++calls; });
    Destroy(owner_);
    // Carries out the destruction at the end of the frame, before the first repeat is due at 0.1
    // s. A survivor would then tick several times in the following second.
    Step();
    StepSeconds(1);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace wt
