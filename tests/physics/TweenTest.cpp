/*
 * Runs tweens on a float and checks its value, the completion count and the handle as time is
 * stepped. Fill starts each one on the fixture's value with a callback that counts completions.
 * The tween writes to that float across later steps, so the float has to outlive it, and the
 * owner's life bounds the tween's.
 */
#include "PhysicsFixture.h"
#include "engine/Time.h"
#include "motion/TweenRunner.h"

namespace wt {
namespace {

class TweenTest : public PhysicsTest {
protected:
    void SetUp() override { owner = MakeObjectWith<CallCounter>("Bar"); }
    TweenHandle Fill(float target, float duration, Ease ease) {
        return TweenRunner::To(*owner, value, target, duration, ease, [this] { ++completions; });
    }
    CallCounter* owner = nullptr;
    float value = 0;
    int completions = 0;
};

TEST_F(TweenTest, ReachesItsTargetExactlyAfterItsDurationAndCompletesOnce) {
    struct Case {
        Ease ease;
        float halfway; // of the way from 0 to 10
    };
    // At half time OutQuad has covered 1 - (1 - 0.5)^2 = 0.75 of the way, hence 7.5 out of 10.
    for (Case c : {Case{Ease::Linear, 5}, Case{Ease::OutQuad, 7.5f}}) {
        // Starting at 0.3 makes the end value one that float sums seldom hit exactly, so the
        // equality below needs the target itself to be stored at the end.
        value = 0.3f;
        completions = 0;
        Fill(10.3f, 1, c.ease);
        StepSeconds(0.5);
        EXPECT_NEAR(value, 0.3f + c.halfway, 0.3f) << static_cast<int>(c.ease);
        EXPECT_EQ(completions, 0);
        StepSeconds(0.5);
        EXPECT_EQ(value, 10.3f) << "exactly, after one second of game time";
        EXPECT_EQ(completions, 1);
        StepSeconds(1);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, ADurationOfZeroCompletesAtOnce) {
    TweenHandle handle = Fill(4, 0, Ease::Linear);
    // No Step has run yet: value, callback and handle must all be finished when the call returns.
    EXPECT_EQ(value, 4);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(handle.active());
    Step(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ItStopsWhenItsOwnerIsDestroyedOrItIsKilled) {
    Fill(10, 1, Ease::Linear);
    float other = 0;
    TweenHandle second = TweenRunner::To(*owner, other, 10, 1, Ease::Linear);
    StepSeconds(0.25);
    second.Kill();
    StepSeconds(0.25);
    // Killed after a quarter of a second, so it stays near 10 * 0.25 = 2.5 while the first tween
    // runs on.
    EXPECT_NEAR(other, 2.5f, 0.2f);
    Destroy(&owner->gameObject());
    Step();
    float frozen = value;
    StepSeconds(1);
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(TweenRunner::Get().activeCount(), 0u);
}

TEST_F(TweenTest, ItRunsInGameTime) {
    Fill(10, 1, Ease::Linear);
    StepSeconds(0.5);
    Time::SetTimeScale(0);
    float paused = value;
    // With a time scale of 0 these two seconds add no game time. The half seconds before and after
    // make up the full duration of 1.
    StepSeconds(2);
    EXPECT_EQ(value, paused);
    Time::SetTimeScale(1);
    StepSeconds(0.5);
    EXPECT_EQ(value, 10);
}

} // namespace
} // namespace wt
