/*
 * Drives the game's own jeep through small courses written as JSON and checks how the checkpoint
 * guide answers: which target it picks, what the HUD says, when the wrong-way sign shows and what
 * a passed gate sets off. The fixture starts the gameplay to get a jeep, Build loads a course and
 * then the HUD, and DriveInto sets the jeep down in a trigger volume and steps the world. The
 * checks then read the guide's target and the state of the HUD objects, so a world step has to
 * come between a move and its check.
 */
#include <cmath>
#include <string>

#include "GameWorld.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/CheckpointGuide.h"
#include "game/GuideTarget.h"
#include "game/JeepController.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "vehicle/VehicleController.h"

namespace wt {
namespace {

// The guide's HUD pieces as the gameplay scene authors them.
constexpr const char* kGuideHud = R"([{"name": "HUD", "children": [
    {"name": "Guide", "components": [{"type": "CheckpointGuide", "arrow": "HUD/Guide/Arrow",
        "distance": "HUD/Guide/Distance", "objectiveText": "HUD/Objective", "wrongWay": "HUD/WrongWay"}],
     "children": [{"name": "Arrow"}, {"name": "Distance", "components": [{"type": "Text"}]}]},
    {"name": "Objective", "components": [{"type": "Text"}]},
    {"name": "WrongWay", "active": false},
    {"name": "GatePass", "components": [{"type": "GatePassFeedback", "flash": "HUD/GatePass/Flash",
        "coinPop": "HUD/GatePass/Coin"}], "children": [
        {"name": "Flash", "active": false, "components": [{"type": "CanvasGroup"}]},
        {"name": "Coin", "active": false, "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]}]}]}])";

// A gate, a story volume that stays active once driven through, a second gate and the
// finish, the last two shown by the chain, in the order a level lays them out.
constexpr const char* kCourse = R"([{"name": "Course", "children": [
    {"name": "Gate0", "tag": "checkPoint", "position": [0, 0, 30], "components": [
        {"type": "BoxCollider", "isTrigger": true, "size": [8, 4, 1]},
        {"type": "EnableCheckpoint", "nextPoint": "Course/Gate1"},
        {"type": "GuideTarget", "order": 30, "objective": "Drive to the post"}]},
    {"name": "Fuel", "tag": "NoFuel", "position": [-40, 0, 60], "components": [
        {"type": "BoxCollider", "isTrigger": true, "size": [8, 4, 1]},
        {"type": "GuideTarget", "order": 60, "objective": "Drive to the post"}]},
    {"name": "Gate1", "tag": "checkPoint", "active": false, "position": [0, 0, 90], "components": [
        {"type": "BoxCollider", "isTrigger": true, "size": [8, 4, 1]},
        {"type": "EnableCheckpoint", "nextPoint": "Course/Finish"},
        {"type": "GuideTarget", "order": 90, "objective": "Drive on to the gate"}]},
    {"name": "Finish", "tag": "Finish", "active": false, "position": [0, 0, 120], "components": [
        {"type": "BoxCollider", "isTrigger": true, "size": [8, 4, 1]},
        {"type": "GuideTarget", "order": 120, "objective": "Drive on to the gate"}]}]}])";

class GuideTest : public GameWorld {
protected:
    GuideTest() {
        jeep_ = StartGameplay();
        Step();
    }

    // The course first: the guide finds the targets when it is shown.
    void Build(const char* course) {
        Load(course);
        Load(kGuideHud);
        guide_ = Find("HUD/Guide")->GetComponent<CheckpointGuide>();
        Step();
    }
    // Sets the jeep down at the object's position, facing +z, without travelling the way there;
    // the three steps give physics and the trigger handlers time to act on the new place.
    void DriveInto(const std::string& path) {
        jeep_->vehicleController->Teleport(Find(path)->transform().position(), Quaternion::identity());
        Step(3);
    }
    // Needs Build first, as guide_ is null until then. "none" stands for a guide that has no
    // target at the moment.
    std::string TargetName() { return guide_->target() ? guide_->target()->gameObject().name() : "none"; }
    // The type is written wt::Text because this method's own name hides the component's inside the
    // class.
    std::string Text(const std::string& path) { return Find(path)->GetComponent<wt::Text>()->text; }
    Rigidbody& Body() { return *jeep_->vehicleController->rigidbody(); }

    JeepController* jeep_ = nullptr;
    CheckpointGuide* guide_ = nullptr;
};

TEST_F(GuideTest, TheGuideLeadsThroughGateStoryVolumeAndFinishInOrder) {
    Build(kCourse);
    EXPECT_EQ(TargetName(), "Gate0");
    // Gate0 stands at z 30 and the jeep starts near the origin, hence 30 m.
    EXPECT_EQ(Text("HUD/Guide/Distance"), "30 m");
    EXPECT_EQ(Text("HUD/Objective"), "Drive to the post");

    // Only the player's jeep reaches a target; another body going through does not.
    GameObject* stray = MakeObject("Stray");
    GuideTarget* fuel = Find("Course/Fuel")->GetComponent<GuideTarget>();
    // The handler is called directly with a collider that is no part of the jeep, so this check
    // needs no physics contact.
    fuel->OnTriggerEnter(*stray->AddComponent<BoxCollider>());
    EXPECT_FALSE(fuel->reached());

    DriveInto("Course/Gate0");
    EXPECT_FALSE(Find("Course/Gate0")->activeSelf());
    // Gate0 names Gate1 as its nextPoint. Both Fuel (order 60) and Gate1 (order 90) must be up
    // here, or the next check would not show that the order decides between them.
    ASSERT_TRUE(Find("Course/Gate1")->activeSelf());
    EXPECT_EQ(TargetName(), "Fuel") << "the lower order wins over the gate the chain showed";

    // The fuel volume stays active after the jeep went through: reached, it is passed over.
    DriveInto("Course/Fuel");
    EXPECT_TRUE(Find("Course/Fuel")->activeSelf());
    EXPECT_TRUE(fuel->reached());
    EXPECT_EQ(TargetName(), "Gate1");
    EXPECT_EQ(Text("HUD/Objective"), "Drive on to the gate");

    DriveInto("Course/Gate1");
    EXPECT_EQ(TargetName(), "Finish");
    EXPECT_TRUE(Find("HUD/Guide/Arrow")->activeSelf());

    DriveInto("Course/Finish");
    EXPECT_EQ(TargetName(), "none");
    EXPECT_FALSE(Find("HUD/Guide/Arrow")->activeSelf());
    EXPECT_FALSE(Find("HUD/Guide/Distance")->activeSelf());
    EXPECT_EQ(Text("HUD/Objective"), "Drive on to the gate") << "the last line stays";
}

// The course's road bends: a waymark before each gate, the second one's line across the
// road facing +x.
constexpr const char* kWaymarks = R"([{"name": "Marks", "children": [
    {"name": "Mark0", "position": [0, 0, 15], "components": [
        {"type": "GuideTarget", "order": 15, "objective": "Drive to the post", "passWidth": 40}]},
    {"name": "Mark1", "position": [20, 0, 60], "rotation": [0, 90, 0], "components": [
        {"type": "GuideTarget", "order": 70, "objective": "Drive on to the gate", "passWidth": 40}]}]}])";

TEST_F(GuideTest, WaymarksLeadToTheNextStoryTargetAndArePassedAcrossTheRoad) {
    // Loaded ahead of Build, since the waymarks must exist before Build brings in the HUD and with
    // it the guide.
    Load(kWaymarks);
    Build(kCourse);
    GuideTarget* mark1 = Find("Marks/Mark1")->GetComponent<GuideTarget>();
    auto driveTo = [&](Vector3 at) {
        jeep_->vehicleController->Teleport(at, Quaternion::identity());
        Step(3);
    };
    EXPECT_EQ(TargetName(), "Mark0");
    EXPECT_EQ(Text("HUD/Guide/Distance"), "15 m");
    // Mark0 faces +z at z 15, so its line runs along x. The jeep lands 1 past that line and 15 to
    // the side, within the pass width of 40.
    driveTo({-15, 0, 16});
    EXPECT_EQ(TargetName(), "Gate0") << "its line crossed well to the side of it";

    DriveInto("Course/Gate0");
    DriveInto("Course/Fuel");
    EXPECT_EQ(TargetName(), "Mark1");
    // Mark1 (order 70) stands before Gate1 (order 90). With Gate1 hidden, and Finish not shown
    // until Gate1 is reached, no story target is left for the waymark to lead to.
    Find("Course/Gate1")->SetActive(false);
    Step();
    EXPECT_EQ(TargetName(), "none") << "it leads to a gate that is not up";
    Find("Course/Gate1")->SetActive(true);
    // Turned 90 degrees, Mark1 faces +x and its line is x 20. The jeep is 5 past it but 25 along
    // it from the mark, more than half the pass width of 40.
    driveTo({25, 0, 85});
    EXPECT_EQ(TargetName(), "Mark1") << "beyond its line but too far along the road from it";
    // 12 short of the line and 6 aside, about 13.4 from the mark. The next spot is 6 short and 3
    // aside, about 6.7 away, so the distance that counts as near lies between the two.
    driveTo({8, 0, 66});
    EXPECT_EQ(TargetName(), "Mark1") << "short of its line and not near it yet";
    driveTo({14, 0, 63});
    EXPECT_EQ(TargetName(), "Gate1") << "near it: the arrow moves on before the bend";

    // Put back at the last gate, the jeep meets the waymark again.
    jeep_->vehicleController->ForceReset();
    Step(3);
    EXPECT_FALSE(mark1->reached());
    StepSeconds(1);
    EXPECT_EQ(TargetName(), "Mark1");
    // Mark1 is still unreached when the jeep is set into Gate1. Reaching order 90 leaves order 70
    // behind, so Finish at 120 comes next instead of a way back to the mark.
    DriveInto("Course/Gate1");
    EXPECT_EQ(TargetName(), "Finish") << "a waymark missed is left behind once the gate after it is reached";
}

TEST_F(GuideTest, ATargetReachedOnceIsRaisedOnce) {
    Build(kCourse);
    int heard = 0;
    GuideTarget::onReached.Add(guide_, std::function<void(GuideTarget&)>([&](GuideTarget&) { ++heard; }));
    DriveInto("Course/Fuel");
    // Going to Gate0 in between takes the jeep out of the fuel volume, so the last drive is a
    // fresh entry. Three entries make two calls: one for Fuel, one for Gate0 and none for the
    // repeat.
    DriveInto("Course/Gate0");
    DriveInto("Course/Fuel");
    EXPECT_EQ(heard, 2);
}

TEST_F(GuideTest, AStoryVolumeThatHidesWhenReachedRunsItsStoryOnce) {
    Build(kCourse);
    GameObject* fuel = Find("Course/Fuel");
    // One trigger entry has to do two things: hide the volume and still raise onFeulLow. Hiding it
    // must not swallow the event of that same entry.
    fuel->GetComponent<GuideTarget>()->hideWhenReached = true;
    int lowFuel = 0;
    Subscription counting = EventManager::onFeulLow.Add(guide_, std::function<void()>([&] { ++lowFuel; }));
    DriveInto("Course/Fuel");
    EXPECT_EQ(lowFuel, 1) << "the jeep's dispatch still saw the volume";
    EXPECT_FALSE(fuel->activeSelf());
    DriveInto("Course/Gate0");
    // Find returns inactive objects too, so the hidden volume still gives the position to drive
    // to.
    DriveInto("Course/Fuel");
    EXPECT_EQ(lowFuel, 1) << "driving back through it starts nothing";
}

TEST_F(GuideTest, PassingAGateFlashesThenPopsACoinThatRisesAndFades) {
    Build(kCourse);
    GameObject* flash = Find("HUD/GatePass/Flash");
    GameObject* coin = Find("HUD/GatePass/Coin");
    // Fuel is tagged NoFuel and Gate0 checkPoint; both are guide targets, so being reached is not
    // enough to start the feedback.
    DriveInto("Course/Fuel");
    EXPECT_FALSE(flash->activeSelf()) << "a story volume is no gate";
    EXPECT_FALSE(coin->activeSelf());

    DriveInto("Course/Gate0");
    EXPECT_TRUE(flash->activeSelf());
    ASSERT_TRUE(coin->activeSelf());
    StepSeconds(0.5);
    EXPECT_FALSE(flash->activeSelf()) << "the flash is short";
    // Height and alpha are sampled about 0.5 s after the gate and compared 0.4 s later, while the
    // coin is still on its way; by about 1.3 s it is hidden with its height back at 0.
    const float height = coin->GetComponent<RectTransform>()->anchoredPosition.y;
    const float alpha = coin->GetComponent<CanvasGroup>()->alpha;
    StepSeconds(0.4);
    EXPECT_GT(coin->GetComponent<RectTransform>()->anchoredPosition.y, height) << "rising";
    EXPECT_LT(coin->GetComponent<CanvasGroup>()->alpha, alpha) << "fading";
    StepSeconds(0.4);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(coin->GetComponent<RectTransform>()->anchoredPosition.y, 0) << "back home for the next gate";
}

TEST_F(GuideTest, BearingIsSignedDegreesRightPositive) {
    // Angles are measured in the ground plane: a target at (0, 50, 10) is still dead ahead. Where
    // no flat direction is left, as with a heading straight up or a target right overhead, the
    // bearing is 0. The target at (-0.1, 0, -10) lies about 0.57 degrees to the left of straight
    // behind, hence -179.43.
    struct Case {
        Vector3 heading, to;
        float bearing;
    } const cases[] = {
        {{0, 0, 1}, {0, 0, 10}, 0},    {{0, 0, 1}, {10, 0, 10}, 45},  {{0, 0, 1}, {10, 0, 0}, 90},
        {{0, 0, 1}, {-10, 0, 0}, -90}, {{0, 0, 1}, {0, 0, -10}, 180}, {{0, 0, 1}, {-0.1f, 0, -10}, -179.43f},
        {{1, 0, 0}, {0, 0, -10}, 90},  {{0, 0, 1}, {0, 50, 10}, 0},   {{0, 1, 0}, {10, 0, 0}, 0},
        {{0, 0, 1}, {0, 30, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CheckpointGuide::Bearing({0, 0, 0}, c.heading, c.to), c.bearing, 0.01f)
            << "heading " << c.heading.x << "," << c.heading.z << " to " << c.to.x << "," << c.to.z;
    // The target is taken relative to the position: (5, 0, 10) less (5, 0, 5) is (0, 0, 5),
    // exactly opposite the heading.
    EXPECT_EQ(CheckpointGuide::Bearing({5, 0, 5}, {0, 0, -1}, {5, 0, 10}), 180.0f) << "behind is +180, never -180";
}

TEST_F(GuideTest, TheArrowTurnsClockwiseTowardATargetOnTheRight) {
    Build(R"([{"name": "Post", "position": [30, 0, 30], "components": [{"type": "GuideTarget"}]}])");
    // 30 to the right and 30 ahead make 45 degrees.
    EXPECT_NEAR(guide_->bearing(), 45, 0.5f);
    // The arrow's up on the screen (x right, y up) leans right.
    const Vector3 up = Find("HUD/Guide/Arrow")->transform().localRotation() * Vector3::up();
    // An up vector leaning 45 degrees clockwise is (sin 45, cos 45), both about 0.707. Turned the
    // other way, x would be negative.
    EXPECT_NEAR(up.x, std::sqrt(0.5f), 0.01f);
    EXPECT_NEAR(up.y, std::sqrt(0.5f), 0.01f);
    // The square root of 30 * 30 + 30 * 30 is about 42.4, shown in whole metres.
    EXPECT_EQ(Text("HUD/Guide/Distance"), "42 m");
}

TEST_F(GuideTest, WrongWayShowsAfterThreeSecondsOfTravelAwayAndGoesAtOnce) {
    // The post is far off on purpose: the longest run here, 3.5 s at 10 a second, covers 35 m, too
    // little to reach it or to change its direction much.
    Build(R"([{"name": "Post", "position": [0, 0, 200], "components": [{"type": "GuideTarget"}]}])");
    GameObject* sign = Find("HUD/WrongWay");
    auto travel = [&](Vector3 velocity, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            // Set again before each step, so that what physics does to the velocity in one step
            // does not add up over the run.
            Body().SetVelocity(velocity);
            Step();
        }
    };
    // The velocity (-6, 0, -8) has speed 10, with 8 of it away from the post, which is enough.
    // Moving away at 1 is not, so time spent going away does not count below some speed.
    struct Case {
        const char* what;
        Vector3 velocity;
        bool shown;
    } const cases[] = {
        {"backing away", {0, 0, -10}, true},   {"away at an angle", {-6, 0, -8}, true},
        {"toward it", {0, 0, 10}, false},      {"across its line", {10, 0, 0}, false},
        {"away, creeping", {0, 0, -1}, false}, {"standing", {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        // A short stand parts one case from the next; the 3.5 s that follow outlast the three
        // seconds the sign waits.
        travel({0, 0, 0}, 0.1);
        travel(c.velocity, 3.5);
        EXPECT_EQ(sign->activeSelf(), c.shown) << c.what;
    }

    travel({0, 0, -10}, 2.8);
    EXPECT_FALSE(sign->activeSelf()) << "not before three seconds";
    // 2.8 and 0.3 make 3.1 s, just over the limit, which only works if the count runs on between
    // the two calls.
    travel({0, 0, -10}, 0.3);
    EXPECT_TRUE(sign->activeSelf());
    // One sixtieth of a second is a single pass of the loop, so the sign has one step in which to
    // go.
    travel({0, 0, 10}, 1.0 / 60);
    EXPECT_FALSE(sign->activeSelf()) << "turning back hides it at once";
    // Had the earlier 3.1 s been kept, the sign would show again well within this run.
    travel({0, 0, -10}, 2.8);
    EXPECT_FALSE(sign->activeSelf()) << "the count starts again";
}

} // namespace
} // namespace wt
