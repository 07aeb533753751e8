/*
 * Checks where a chase camera places itself and what it sees, measured relative to a jeep that
 * drives, turns or is teleported. Helpers on the fixture turn the two transforms into a few
 * numbers: distance behind, sideways offset, angular lag and reach from the look-at point. Most
 * tests let the camera settle, disturb the scene, and then bound the response both one frame later
 * and after a longer wait, which separates jumping from easing. Obstacles, ground shapes and a
 * trailer are added on top of that same setup.
 */
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "PhysicsFixture.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "vehicle/VehicleCamera.h"

namespace wt {
namespace {

class VehicleCameraTest : public PhysicsTest {
protected:
    // The offsets are fixed here to 6 and 2 so that tests can expect those numbers directly.
    void SetUp() override {
        MakeGround();
        jeep = MakeJeep();
        camera = MakeObjectWith<VehicleCamera>("Camera");
        camera->distance = 6;
        camera->height = 2;
        camera->SetTarget(jeep);
    }
    // Horizontal distance from the jeep, and how far the camera is behind it.
    float Behind() const {
        Vector3 offset = camera->transform().position() - jeep->transform().position();
        // An offset to the rear has a negative dot product with forward, so the sign is flipped:
        // positive means behind the jeep, negative in front.
        return -Vector3::Dot(offset, jeep->transform().forward());
    }
    float Across() const {
        Vector3 offset = camera->transform().position() - jeep->transform().position();
        return std::fabs(Vector3::Dot(offset, jeep->transform().right()));
    }
    // How many degrees the camera's line of sight is off the jeep's heading, flat.
    float Lag() const {
        Vector3 sight = jeep->transform().position() - camera->transform().position();
        Vector3 f = jeep->transform().forward();
        float d = std::atan2(sight.x, sight.z) - std::atan2(f.x, f.z);
        // The difference of two headings can pass half a turn. The remainder folds it into -180 to
        // 180 degrees: 170 minus -170 gives 340, which becomes -20, a lag of 20.
        d = std::remainder(d, 2 * std::numbers::pi_v<float>);
        return std::fabs(d) * 180 / std::numbers::pi_v<float>;
    }
    Vector3 Pivot() const { return jeep->transform().position() + Vector3{0, camera->lookHeight, 0}; }
    float Reach() const { return Vector3::Distance(camera->transform().position(), Pivot()); }
    // Takes an absolute yaw, not a step, and turns the jeep on the spot within one call.
    void Turn(float yaw) { jeep->Teleport(jeep->transform().position(), Quaternion::Euler(0, yaw, 0)); }
    // The highest solid straight under (or over) the camera, the jeep left out.
    float GroundUnderCamera() const {
        Vector3 c = camera->transform().position();
        RaycastHit hit;
        // Starts high above and skips the jeep's own body. A miss gives -1000, which makes the
        // measured clearance huge, so an empty column cannot fail the ground test.
        return PhysicsWorld::Get().RaycastPast({c.x, 500, c.z}, {0, -1, 0}, 1000, hit, jeep->rigidbody()) ? hit.point.y
                                                                                                          : -1000;
    }
    // Whether a world point lies inside the camera's view cone of the given half angle.
    bool InView(Vector3 point, float halfDegrees) const {
        Vector3 to = (point - camera->transform().position()).normalized();
        // Both vectors have length 1, so their dot product is the cosine of the angle between
        // them. A smaller angle has a larger cosine, hence the >= against the cone's edge.
        return Vector3::Dot(to, camera->transform().forward()) >=
               std::cos(halfDegrees * std::numbers::pi_v<float> / 180);
    }
    VehicleController* jeep = nullptr;
    VehicleCamera* camera = nullptr;
};

std::array<Vector3, 8> Corners(Vector3 lo, Vector3 hi) {
    return {Vector3{lo.x, lo.y, lo.z}, Vector3{hi.x, lo.y, lo.z}, Vector3{lo.x, hi.y, lo.z}, Vector3{hi.x, hi.y, lo.z},
            Vector3{lo.x, lo.y, hi.z}, Vector3{hi.x, lo.y, hi.z}, Vector3{lo.x, hi.y, hi.z}, Vector3{hi.x, hi.y, hi.z}};
}

// Tests 101 evenly spaced points on the segment, both ends included. The comparisons are strict,
// so a point that just touches a face does not count as inside.
bool SegmentMeetsBox(Vector3 a, Vector3 b, Vector3 lo, Vector3 hi) {
    for (int i = 0; i <= 100; ++i) {
        Vector3 p = Vector3::Lerp(a, b, i / 100.0f);
        if (p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y && p.z > lo.z && p.z < hi.z) return true;
    }
    return false;
}

TEST_F(VehicleCameraTest, TakesUpItsPlaceBehindTheTargetAndLooksAtIt) {
    Step();
    EXPECT_NEAR(Behind(), 6, 0.05f);
    EXPECT_NEAR(camera->transform().position().y - jeep->transform().position().y, 2, 0.05f);
    Vector3 toJeep = (jeep->transform().position() + Vector3{0, 1, 0} - camera->transform().position()).normalized();
    // A dot product of 0.999 allows the aim to be about 2.6 degrees off.
    EXPECT_GT(Vector3::Dot(camera->transform().forward(), toJeep), 0.999f);
}

TEST_F(VehicleCameraTest, EasesToANewDistanceAndSwingsBehindATurningJeep) {
    Step();
    camera->SetDistance(10);
    Step();
    // The distance asked for went from 6 to 10, so staying under 9 after one frame rules out a
    // jump.
    EXPECT_LT(Behind(), 9) << "eases, does not jump";
    StepSeconds(2);
    EXPECT_NEAR(Behind(), 10, 0.1f);

    SetAxis("Vertical", 1);
    SetAxis("Horizontal", 1);
    StepSeconds(4);
    SetAxis("Vertical", 0);
    SetAxis("Horizontal", 0);
    jeep->Stop();
    // The jeep stands still first, so what is measured is the camera's final place and not how it
    // trails a moving target.
    StepSeconds(3);
    EXPECT_GT(std::fabs(jeep->transform().eulerAngles().y - 0), 45) << "the jeep turned";
    EXPECT_NEAR(Behind(), 10, 0.3f);
    EXPECT_LT(Across(), 0.3f);
}

TEST_F(VehicleCameraTest, ATeleportedTargetIsTakenUpAtOnce) {
    StepSeconds(1);
    jeep->Teleport({300, 0.2f, -200}, Quaternion::Euler(0, 90, 0));
    // A single frame has to be enough. Easing across hundreds of units would leave the camera far
    // from its place here.
    Step();
    EXPECT_NEAR(Behind(), 6, 0.05f);
    EXPECT_LT(Across(), 0.05f);
}

TEST_F(VehicleCameraTest, ShowsWhereTheJeepPointsWithinAFractionOfASecond) {
    StepSeconds(0.5);
    float yaw = 0;
    for (float turn : {15.0f, -40.0f, 90.0f, 170.0f}) {
        // Turns add up, so the headings are 15, -25, 65 and 235 degrees. Each round begins after
        // the last has settled, so its lag comes from its own turn.
        yaw += turn;
        Turn(yaw);
        float worst = 0;
        for (int frame = 0; frame < 20; ++frame) { // a third of a second
            Step();
            worst = std::max(worst, Lag());
        }
        EXPECT_LE(worst, camera->maxLag + 0.5f) << "turn " << turn;
        // After 20 frames at most 30 percent of the turn may remain, so a 15 degree turn must be
        // within 4.5. Turns larger than maxLag are measured against maxLag, since the lag is
        // capped there.
        EXPECT_LT(Lag(), 0.3f * std::min(std::fabs(turn), camera->maxLag)) << "turn " << turn;
        StepSeconds(0.3);
        EXPECT_LT(Lag(), 1.0f) << "turn " << turn << ": settled";
    }
}

TEST_F(VehicleCameraTest, TrailsASteadyTurnByLittle) {
    StepSeconds(0.5);
    SetAxis("Vertical", 1);
    SetAxis("Horizontal", 1);
    // Lets the turn become steady before the worst lag is recorded.
    StepSeconds(2);
    float worst = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        worst = std::max(worst, Lag());
    }
    EXPECT_LT(worst, 15) << "the heading shows on screen while turning";
}

TEST_F(VehicleCameraTest, AtSpeedDropsBackALittleAndLooksAheadOfTheJeep) {
    StepSeconds(0.5);
    SetAxis("Vertical", 1);
    StepSeconds(8);
    // The lower bounds below mean something only at speed, so the test ends here if the jeep is
    // too slow.
    ASSERT_GT(Vector3::Dot(jeep->rigidbody()->velocity(), jeep->transform().forward()), 8);
    EXPECT_GT(Behind(), camera->distance + 0.3f);
    EXPECT_LE(Behind(), camera->distance + camera->maxSpeedDistance + 0.1f);
    // Where the line of sight comes down to the look height: ahead of the jeep, not on it.
    Vector3 eye = camera->transform().position(), f = camera->transform().forward();
    // Meets the line of sight with the horizontal plane through the pivot. The eye is above that
    // plane and looks down, so both the height difference and f.y are negative and the factor is
    // positive: 1 unit above with f.y = -0.1 gives 10 units along the view.
    Vector3 aim = eye + f * ((Pivot().y - eye.y) / f.y);
    EXPECT_GT(Vector3::Dot(aim - Pivot(), jeep->transform().forward()), 1.5f);
    EXPECT_LE(Vector3::Dot(aim - Pivot(), jeep->transform().forward()), camera->maxLookAhead + 0.1f);
}

struct GroundCase {
    const char* name;
    Vector3 size; // a box of ground behind the jeep, or a slope of size.x degrees when size.y is 0
    Vector3 centre;
};

// Found by GoogleTest through overload lookup; it prints the case's name where the raw bytes of
// the struct would be shown otherwise.
void PrintTo(const GroundCase& c, std::ostream* os) { *os << c.name; }

// Joins the camera fixture with GoogleTest's parameter interface, so TEST_P bodies can use both
// the helpers and GetParam.
class CameraGroundTest : public VehicleCameraTest, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(CameraGroundTest, NeverGoesBelowTheGround) {
    const GroundCase& c = GetParam();
    if (c.size.y == 0)
        MakeSlope(c.size.x);
    else
        MakeBox("Rise", c.size, c.centre);
    float lowest = 1e9f;
    for (int frame = 0; frame < 240; ++frame) { // the jeep turns once round, so every side is behind it
        // 240 frames of 1.5 degrees make a full circle, with the last heading at 358.5.
        Turn(frame * 1.5f);
        Step();
        lowest = std::min(lowest, camera->transform().position().y - GroundUnderCamera());
    }
    EXPECT_GE(lowest, camera->groundClearance - 0.05f);
}

// A rise's near face is its centre plus half its depth: the ledge has -23 + 20 = -3 and the cliff
// -24 + 20 = -4, both behind the jeep. The last argument turns each case's name into the test's
// suffix, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(SlopesAndEdges, CameraGroundTest,
                         ::testing::Values(GroundCase{"FootOfA30DegreeClimb", {30, 0, 0}, {}},
                                           GroundCase{"FootOfA55DegreeBank", {55, 0, 0}, {}},
                                           GroundCase{"LedgeTwoMetresHighThreeBehind", {40, 2, 40}, {0, 1, -23}},
                                           GroundCase{"CliffTwelveMetresHighFourBehind", {40, 12, 40}, {0, 6, -24}},
                                           GroundCase{"CrestOfAHillTheJeepStandsOn", {60, 8, 60}, {0, -4.3f, -29}}),
                         [](const ::testing::TestParamInfo<GroundCase>& info) { return std::string(info.param.name); });

TEST_F(VehicleCameraTest, PullsInPastASolidButNotATriggerAndEasesBackOut) {
    StepSeconds(0.5);
    // Measured rather than computed, as the baseline for both the trigger check and the final
    // return.
    const float fullReach = Reach();
    ASSERT_GT(fullReach, 6);
    MakeBox("Volume", {6, 6, 1}, {0, 3, -3}, {}, true);
    StepSeconds(0.5);
    EXPECT_NEAR(Reach(), fullReach, 0.01f) << "trigger volumes do not hide the jeep";

    // One unit deep and centred at z = -3.5, so its near face is at -3. The camera normally sits
    // about 6 back and must come in front of that face.
    GameObject* post = MakeBox("Post", {6, 6, 1}, {0, 3, -3.5f});
    Step();
    EXPECT_LT(Reach(), 3) << "pulled in at once";
    RaycastHit hit;
    Vector3 sight = camera->transform().position() - Pivot();
    // The ray runs from the pivot to the camera and no further. Nothing but the jeep's own body
    // may lie on it, or the view would be blocked.
    EXPECT_FALSE(PhysicsWorld::Get().RaycastPast(Pivot(), sight, sight.magnitude(), hit, jeep->rigidbody()));

    post->SetActive(false);
    Step();
    float afterOneFrame = Reach();
    // The way in must be immediate to keep the view clear, but the way out is gradual: under 3.5
    // after one frame, half a unit more after half a second, and the full reach in the end.
    EXPECT_LT(afterOneFrame, 3.5f) << "eases out, does not jump";
    StepSeconds(0.5);
    EXPECT_GT(Reach(), afterOneFrame + 0.5f);
    StepSeconds(3);
    EXPECT_NEAR(Reach(), fullReach, 0.05f);
}

TEST_F(VehicleCameraTest, StaysUnderACanopyThatLeavesTheViewClear) {
    // Its underside is at 4.5 - 0.35 = 4.15, well above the camera. A ray from high up meets the
    // canopy first, and the camera must not take that for ground and climb onto it.
    MakeBox("Canopy", {20, 0.7f, 20}, {0, 4.5f, -4});
    StepSeconds(1);
    EXPECT_NEAR(camera->transform().position().y - jeep->transform().position().y, 2, 0.05f);
    EXPECT_NEAR(Behind(), 6, 0.05f);
}

TEST_F(VehicleCameraTest, FramesATowedJeepWithoutItHidingTheJeep) {
    camera->distance = 12;
    camera->height = 2.8f;
    camera->lookHeight = 1.2f;
    GameObject* tow = MakeObject("Tow", &jeep->gameObject());
    tow->transform().SetLocalPosition({0, 0, -7.5f});
    tow->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* box = tow->AddComponent<BoxCollider>();
    box->size = {1.8f, 1.6f, 3.6f};
    box->center = {0, 1.0f, 0};
    // Switched off at first, so the height measured below is the plain one that the raised height
    // is compared with.
    tow->SetActive(false);
    camera->SetTrailer(tow);
    StepSeconds(1);
    const float plainHeight = camera->transform().position().y - jeep->transform().position().y;

    tow->SetActive(true);
    StepSeconds(1.5);
    SetAxis("Vertical", 1);
    SetAxis("Horizontal", 0.6f);
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        // These two corners match the collider: a width of 1.8 gives 0.9 to each side, the height
        // runs from 1.0 - 0.8 to 1.0 + 0.8, and the length of 3.6 gives 1.8 each way.
        Vector3 lo = tow->transform().TransformPoint({-0.9f, 0.2f, -1.8f});
        Vector3 hi = tow->transform().TransformPoint({0.9f, 1.8f, 1.8f});
        // Once the tow has turned, the first corner may have the larger x or z, so those two are
        // sorted again. The box functions need lo below hi on each axis.
        Vector3 min{std::min(lo.x, hi.x), lo.y, std::min(lo.z, hi.z)},
            max{std::max(lo.x, hi.x), hi.y, std::max(lo.z, hi.z)};
        ASSERT_FALSE(SegmentMeetsBox(camera->transform().position(), Pivot(), min, max)) << "frame " << frame;
        // Tow and jeep must both stay wholly within 29 degrees of the view's centre, not merely
        // keep the line of sight free.
        for (Vector3 corner : Corners(min, max)) ASSERT_TRUE(InView(corner, 29)) << "frame " << frame;
        for (Vector3 corner : Corners(jeep->transform().TransformPoint({-0.9f, 0.5f, -2}),
                                      jeep->transform().TransformPoint({0.9f, 1.3f, 2})))
            ASSERT_TRUE(InView(corner, 29)) << "frame " << frame;
    }
    SetAxis("Vertical", 0);
    SetAxis("Horizontal", 0);
    EXPECT_GT(camera->transform().position().y - jeep->transform().position().y, plainHeight + 0.5f)
        << "raised while towing";

    tow->SetActive(false);
    jeep->Stop();
    StepSeconds(2);
    // With the tow switched off, the camera has to come back down to its set height and distance.
    EXPECT_NEAR(camera->transform().position().y - jeep->transform().position().y, 2.8f, 0.1f);
    EXPECT_NEAR(Behind(), 12, 0.2f);
}

} // namespace
} // namespace wt
