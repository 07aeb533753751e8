/*
 * Walks objects along lists of points and checks position, facing, the end event and the pace of
 * the walk animation. The first fixture hangs a walker under an offset parent and binds the end of
 * its path to a call counter, so tests can tell how often a walk has finished. The second part
 * puts a follower, an animation and a stride component on one object and compares clip time with
 * ground covered. Expected positions are speed times seconds, measured along the path.
 */
#include "PhysicsFixture.h"
#include "engine/Animation.h"
#include "motion/PathFollower.h"
#include "motion/PathStride.h"

namespace wt {
namespace {

// An L-shaped walk: 10 along +x, then 10 along +z, under a parent standing at x = 100.
class PathFollowerTest : public PhysicsTest {
protected:
    void SetUp() override {
        GameObject* area = MakeObject("Area");
        area->transform().SetPosition({100, 0, 0});
        counter = MakeObjectWith<CallCounter>("Script");
        walker = MakeObjectWith<PathFollower>("Soldier", area);
        // Points are in the parent's space, so the path runs from x = 100 to x = 110 in the world.
        // It is 20 long, which takes 4 s at speed 5.
        walker->points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
        walker->speed = 5;
        Binding end;
        end.target = &counter->gameObject();
        // The binding finds its target by name: the component name is registered in the
        // PhysicsTest constructor and the method name in CallCounter::Describe. Renaming either
        // one means changing these strings too.
        end.component = "CallCounter";
        end.method = "Hit";
        walker->onPathEnd.push_back(end);
    }
    Vector3 At() const { return walker->transform().position(); }
    Vector3 Facing() const { return walker->transform().forward(); }

    PathFollower* walker = nullptr;
    CallCounter* counter = nullptr;
};

// Compares each axis by itself; a tolerance of 0 asks for an exact match.
void ExpectNear(Vector3 a, Vector3 b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST_F(PathFollowerTest, WalksTheWholePathFacingAlongItAndFiresItsEndOnce) {
    walker->StartMoving();
    StepSeconds(1);
    ExpectNear(At(), {105, 0, 0}, 0.01f, "halfway along the first leg, in the parent's space");
    ExpectNear(Facing(), {1, 0, 0}, 1e-4f, "facing +x");
    // 3 s at speed 5 is 15 along the path: the first leg of 10 and half of the second.
    StepSeconds(2);
    ExpectNear(Facing(), {0, 0, 1}, 1e-4f, "facing +z on the second leg");
    // Now 5 s have passed for a walk of 4 s, so the tight tolerance also shows that the walker
    // does not overshoot the last point.
    StepSeconds(2);
    ExpectNear(At(), {110, 0, 10}, 1e-5f, "at the end");
    EXPECT_FALSE(walker->isMoving());
    EXPECT_EQ(counter->calls, 1);
    StepSeconds(2);
    EXPECT_EQ(counter->calls, 1) << "once per walk";
}

TEST_F(PathFollowerTest, ASpeedOfZeroHoldsItAndANewSpeedCountsAtOnce) {
    walker->speed = 0;
    walker->StartMoving();
    StepSeconds(2);
    ExpectNear(At(), {100, 0, 0}, 0, "not moved");
    walker->SetSpeed(2);
    StepSeconds(1);
    ExpectNear(At(), {102, 0, 0}, 0.01f, "2 per second");
    // The new speed counts from the present place, not from the start of the walk: 2 + 6 = 8. That
    // is still short of the corner at 10, so x alone tells the distance.
    walker->SetSpeed(6);
    StepSeconds(1);
    ExpectNear(At(), {108, 0, 0}, 0.01f, "then 6 per second");
    EXPECT_EQ(counter->calls, 0);
}

TEST_F(PathFollowerTest, ReversedItWalksBackFromWhereItIsToTheStart) {
    walker->StartMoving();
    StepSeconds(5);
    ASSERT_EQ(counter->calls, 1);
    walker->SetReverse(true);
    walker->StartMoving();
    StepSeconds(0.5);
    walker->SetReverse(false); // the walk back goes on: the direction is taken at the start
    StepSeconds(0.5);
    ExpectNear(At(), {110, 0, 5}, 0.01f, "back down the second leg");
    ExpectNear(Facing(), {0, 0, -1}, 1e-4f, "facing the way back");
    // 15 of the 20 remain, which is 3 s of walking; the fourth second is spare.
    StepSeconds(4);
    ExpectNear(At(), {100, 0, 0}, 1e-5f, "at the start");
    EXPECT_EQ(counter->calls, 2) << "the start is the end of a reversed walk";

    walker->StartMoving(); // forward again from the start
    StepSeconds(1);
    ExpectNear(At(), {105, 0, 0}, 0.01f, "forward once more");
}

TEST_F(PathFollowerTest, StopsWhenToldOrDisabledAndSetsOffByItselfWhenActivated) {
    walker->StartMoving();
    StepSeconds(1);
    walker->Stop();
    StepSeconds(1);
    ExpectNear(At(), {105, 0, 0}, 0.01f, "stopped");
    // It has to be moving again first, or the disabled check would pass merely because of the
    // earlier stop.
    walker->StartMoving();
    walker->SetEnabled(false);
    StepSeconds(1);
    ExpectNear(At(), {105, 0, 0}, 0.01f, "disabled");

    PathFollower* gorilla = MakeObjectWith<PathFollower>("Gorilla");
    gorilla->points = {{0, 0, 0}, {0, 0, 20}};
    gorilla->speed = 4;
    gorilla->moveOnEnable = true;
    // The flag was set on an object that already existed, so switching it off and on supplies the
    // activation that starts the walk. Having no parent, its points are world positions.
    gorilla->gameObject().SetActive(false);
    StepSeconds(1);
    EXPECT_FALSE(gorilla->isMoving());
    gorilla->gameObject().SetActive(true);
    StepSeconds(1);
    ExpectNear(gorilla->transform().position(), {0, 0, 4}, 0.01f, "set off when activated");
}

} // namespace
} // namespace wt

namespace wt {
namespace {

// A walker whose walk clip covers 2 m a cycle, moved by its path follower.
class PathStrideTest : public PhysicsTest {};

TEST_F(PathStrideTest, TheWalkCycleKeepsPaceWithTheGroundTheFollowerCovers) {
    GameObject* o = MakeObject("Walker");
    auto* follower = o->AddComponent<PathFollower>();
    follower->points = {{0, 0, 0}, {100, 0, 0}};
    follower->speed = 1;
    auto* animation = o->AddComponent<Animation>();
    AnimationClip walk;
    walk.name = "Walk";
    walk.length = 0.8f;
    walk.loop = true;
    // At 1 m/s a cycle of 2 m lasts 2 s, so the 0.8 s clip must run at 0.4 of its normal rate.
    // Left at normal rate it would gain 0.625 of a cycle in half a second, not 0.25, and the check
    // would fail.
    walk.stride = 2;
    animation->clips = {walk};
    o->AddComponent<PathStride>();
    animation->Play("Walk");
    follower->StartMoving();
    Step();
    const double start = animation->time();
    const float from = follower->progress();
    StepSeconds(0.5);
    // Half a metre walked is a quarter of a stride: a fifth of a second of the clip.
    EXPECT_NEAR((animation->time() - start) / walk.length, (follower->progress() - from) / walk.stride, 0.02);

    follower->SetSpeed(3); // three times the pace, three times the stride rate
    // One step lets the new speed reach the clip before the readings start, so the measured span
    // holds a single rate.
    Step();
    const double fast = animation->time();
    const float fastFrom = follower->progress();
    // 0.6 m at this speed is 0.3 of a cycle, and 0.15 once the scale is doubled. With the first
    // 0.25 the test stays within one cycle, so no difference is taken across the loop point.
    StepSeconds(0.2);
    EXPECT_NEAR((animation->time() - fast) / walk.length, (follower->progress() - fastFrom) / walk.stride, 0.03);

    o->transform().SetLocalScale({2, 2, 2}); // a bigger walker: longer strides for the same ground
    Step();
    const double big = animation->time();
    const float bigFrom = follower->progress();
    StepSeconds(0.2);
    EXPECT_NEAR((animation->time() - big) / walk.length, (follower->progress() - bigFrom) / (2 * walk.stride), 0.03);

    follower->Stop();
    // The stop gets two steps to reach the animation, as the comparison below allows no drift at
    // all.
    Step(2);
    const double held = animation->time();
    StepSeconds(1);
    EXPECT_DOUBLE_EQ(animation->time(), held); // standing: the stride stops
}

} // namespace
} // namespace wt
