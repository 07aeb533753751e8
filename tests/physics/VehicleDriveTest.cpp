/*
 * Drives jeeps through the input axes and checks speed, distance, wheel forces and resting
 * behaviour. TwoByTwo and FourByFour give the two standard setups, which differ in torque, ratio
 * and driven wheels. A typical test makes a ground, places one or more jeeps, steps until they
 * have settled on their wheels, sets the axes, and measures. The axes are shared by all jeeps in
 * the scene and keep their value until set again, so jeeps made together get the same input, and a
 * test that needs the pedal released must do so itself.
 */
#include <cmath>
#include <cstring>

#include "PhysicsFixture.h"
#include "engine/Random.h"
#include "physics/Rigidbody.h"
#include "physics/TerrainCollider.h"

namespace wt {
namespace {

// Filled by position, so the order of the fields in JeepSetup matters. The torque at the wheels is
// 150 * 5 = 750 N m here, against 300 * 7 = 2100 for the four-wheel setup.
JeepSetup TwoByTwo(Vector3 at, Quaternion facing = {}) {
    return {150, 5, VehicleController::kRearWheelDrive, 1500, at, facing};
}
JeepSetup FourByFour(Vector3 at, Quaternion facing = {}) {
    return {300, 7, VehicleController::kAllWheelDrive, 1500, at, facing};
}

class VehicleDriveTest : public PhysicsTest {
protected:
    float Travelled(VehicleController& jeep, Vector3 from, Vector3 along) {
        // The signed distance along one direction, which should have length 1. Sideways drift adds
        // nothing, and rolling backwards gives a negative result.
        return Vector3::Dot(jeep.transform().position() - from, along);
    }
};

TEST_F(VehicleDriveTest, FourByFourReachesFiftySoonerAndClimbsWhatTwoByTwoCannot) {
    MakeGround();
    VehicleController* two = MakeJeep(TwoByTwo({-10, 0.3f, 0}));
    VehicleController* four = MakeJeep(FourByFour({10, 0.3f, 0}));
    Step(30);
    SetAxis("Vertical", 1);
    // -1 stands for not reached yet. The loop ends once the 2x gets there or after 30 seconds, so
    // the 4x must reach 50 by then or the ASSERT on fourAt fails.
    double twoAt = -1, fourAt = -1;
    for (int frame = 1; frame <= 60 * 30 && twoAt < 0; ++frame) {
        Step();
        if (fourAt < 0 && four->speed() >= 50) fourAt = frame / 60.0;
        if (twoAt < 0 && two->speed() >= 50) twoAt = frame / 60.0;
    }
    ASSERT_GT(fourAt, 0);
    ASSERT_GT(twoAt, 0) << "2x should still get to 50 km/h on the flat";
    EXPECT_LT(fourAt, twoAt * 0.5) << "4x took " << fourAt << " s, 2x " << twoAt << " s";

    RestartEngine();
    // Positions and facing go through the same tilt, which puts each jeep 0.3 off the slope with
    // its wheels parallel to it.
    Quaternion tilt = MakeSlope(10);
    Vector3 uphill = tilt * Vector3::forward();
    two = MakeJeep(TwoByTwo(tilt * Vector3{-10, 0.3f, 0}, tilt));
    four = MakeJeep(FourByFour(tilt * Vector3{10, 0.3f, 0}, tilt));
    Step(60);
    Vector3 twoStart = two->transform().position(), fourStart = four->transform().position();
    SetAxis("Vertical", 1);
    StepSeconds(6);
    EXPECT_GT(Travelled(*four, fourStart, uphill), 20);
    // The rear wheels push with 750 / 0.4 = 1875 N, while at g = 9.81 the slope pulls back with
    // 1500 * 9.81 * sin(10 degrees), about 2555 N. The 4x has 2100 / 0.4 = 5250 N.
    EXPECT_LT(Travelled(*two, twoStart, uphill), 1)
        << "150 N m through the rear wheels cannot lift 1.5 t up 10 degrees";
}

TEST_F(VehicleDriveTest, DriveForceIsTorqueTimesRatioSharedByTheDrivenWheelsOnly) {
    MakeGround();
    struct Case {
        JeepSetup setup;
        float front, rear; // N per wheel; the wheels are 0.4 m in radius
    };
    // 750 / 0.8 = 937.5 N on each of two rear wheels, and 2100 / 1.6 = 1312.5 N on each of four.
    // The 2x expects exactly 0 in front.
    const Case cases[] = {
        {TwoByTwo({-10, 0.3f, 0}), 0, 150 * 5 / (2 * 0.4f)},
        {FourByFour({10, 0.3f, 0}), 300 * 7 / (4 * 0.4f), 300 * 7 / (4 * 0.4f)},
    };
    std::vector<VehicleController*> jeeps;
    for (const Case& c : cases) jeeps.push_back(MakeJeep(c.setup));
    Step(30);
    SetAxis("Vertical", 1);
    StepSeconds(0.3); // the pedal eases in
    // The steer flag tells the front wheels from the rear ones, so the check does not depend on
    // the order of the wheels.
    for (std::size_t i = 0; i < jeeps.size(); ++i)
        for (int w = 0; w < jeeps[i]->wheelCount(); ++w)
            EXPECT_FLOAT_EQ(jeeps[i]->WheelEngineForce(w), jeeps[i]->wheels[w].steer ? cases[i].front : cases[i].rear)
                << "jeep " << i << " wheel " << w;
}

TEST_F(VehicleDriveTest, MaximumSpeedCapsTheSpeedInKilometresPerHour) {
    MakeGround();
    struct Case {
        JeepSetup setup;
        float cap;
    };
    const Case cases[] = {{FourByFour({-10, 0.3f, 0}), 10}, {TwoByTwo({10, 0.3f, 0}), 25}};
    std::vector<VehicleController*> jeeps;
    for (const Case& c : cases) {
        jeeps.push_back(MakeJeep(c.setup));
        jeeps.back()->maxSpeed = c.cap;
    }
    Step(30);
    SetAxis("Vertical", 1);
    std::vector<float> top(jeeps.size(), 0);
    for (int frame = 0; frame < 60 * 15; ++frame) {
        Step();
        // Keeps the highest speed of all frames, since a brief overshoot would not show in the
        // final speed.
        for (std::size_t i = 0; i < jeeps.size(); ++i) top[i] = std::max(top[i], jeeps[i]->speed());
    }
    for (std::size_t i = 0; i < jeeps.size(); ++i) {
        EXPECT_LE(top[i], cases[i].cap + 0.01f) << "cap " << cases[i].cap;
        EXPECT_GT(jeeps[i]->speed(), cases[i].cap - 0.5f) << "it still drives up to the cap";
    }
}

TEST_F(VehicleDriveTest, InputDrivesOnlyWhileItCanControlAndTheEngineRuns) {
    MakeGround();
    struct Case {
        const char* what;
        bool canControl, engineRunning;
    };
    const Case cases[] = {{"can-control cleared", false, true}, {"engine killed", true, false}};
    std::vector<VehicleController*> jeeps;
    float x = -10;
    for (const Case& c : cases) {
        // x grows before it is used, so the jeeps stand at x = 0 and x = 10.
        VehicleController* jeep = MakeJeep(FourByFour({x += 10, 0.3f, 0}));
        jeep->canControl = c.canControl;
        if (!c.engineRunning) jeep->KillEngine();
        jeeps.push_back(jeep);
    }
    // The start positions are taken after a second of settling; otherwise the drop onto the wheels
    // would count as movement.
    Step(60);
    std::vector<Vector3> start;
    for (auto* jeep : jeeps) start.push_back(jeep->transform().position());
    SetAxis("Vertical", 1);
    SetAxis("Horizontal", 1);
    StepSeconds(3);
    for (std::size_t i = 0; i < jeeps.size(); ++i) {
        EXPECT_LT(Vector3::Distance(jeeps[i]->transform().position(), start[i]), 0.01f) << cases[i].what;
        for (int w = 0; w < jeeps[i]->wheelCount(); ++w) EXPECT_EQ(jeeps[i]->WheelEngineForce(w), 0) << cases[i].what;
    }
}

TEST_F(VehicleDriveTest, AfterKillEngineARollingJeepOnlySlowsDown) {
    MakeGround();
    VehicleController* jeep = MakeJeep(FourByFour({0, 0.3f, 0}));
    Step(30);
    SetAxis("Vertical", 1);
    while (jeep->speed() < 40) Step();
    // The pedal stays fully down from here on, so the falling speed shows that the input no longer
    // drives the wheels.
    jeep->KillEngine();
    float last = jeep->speed();
    for (int frame = 0; frame < 60 * 3; ++frame) {
        Step();
        // Compared with the frame before, not with the starting speed, so even a short gain in the
        // middle is caught. 1e-4 allows for rounding.
        EXPECT_LE(jeep->speed(), last + 1e-4f) << "frame " << frame;
        last = jeep->speed();
    }
    EXPECT_LT(last, 39.5f) << "rolling resistance slows it";
}

TEST_F(VehicleDriveTest, StopLeavesTheJeepAtRest) {
    MakeGround();
    VehicleController* jeep = MakeJeep(FourByFour({0, 0.3f, 0}));
    Step(30);
    SetAxis("Vertical", 1);
    SetAxis("Horizontal", 0.5f);
    while (jeep->speed() < 40) Step();
    // Both axes are released before Stop, since a pedal still held would drive the jeep off again
    // in the two seconds that follow.
    SetAxis("Vertical", 0);
    SetAxis("Horizontal", 0);
    jeep->Stop();
    EXPECT_EQ(jeep->rigidbody()->velocity(), Vector3::zero());
    EXPECT_EQ(jeep->rigidbody()->angularVelocity(), Vector3::zero());
    Vector3 at = jeep->transform().position();
    StepSeconds(2);
    EXPECT_LT(Vector3::Distance(jeep->transform().position(), at), 0.02f);
    EXPECT_LT(std::fabs(jeep->speed()), 0.05f);
}

TEST_F(VehicleDriveTest, BrakeStopsTheJeepAndTheParkedJeepHoldsOnASlope) {
    MakeGround();
    VehicleController* jeep = MakeJeep(FourByFour({0, 0.3f, 0}));
    Step(30);
    SetAxis("Vertical", 1);
    while (jeep->speed() < 50) Step();
    SetAxis("Vertical", -1); // held on, it would reverse once stopped
    int frames = 0;
    // Gives up after 5 seconds so that failing brakes cannot hang the test. 50 km/h is about 13.9
    // m/s, so the limit of 2 seconds asks for nearly 7 m/s^2.
    for (; jeep->speed() > 1 && frames < 60 * 5; ++frames) Step();
    EXPECT_LT(frames, 60 * 2) << "braking from 50 km/h takes under 2 s";

    RestartEngine();
    Quaternion tilt = MakeSlope(15);
    jeep = MakeJeep(TwoByTwo(tilt * Vector3{0, 0.3f, 0}, tilt));
    StepSeconds(1);
    // Taken after a second of settling. With no input at all, the jeep may then creep less than 5
    // mm in five seconds.
    Vector3 parked = jeep->transform().position();
    StepSeconds(5);
    EXPECT_LT(Vector3::Distance(jeep->transform().position(), parked), 0.005f);
}

TEST_F(VehicleDriveTest, SteeringTurnsTheJeepTowardsTheSteeredSide) {
    MakeGround();
    struct Case {
        float steer;
        float side; // +1: ends up to the right (+x)
    };
    const Case cases[] = {{1, 1}, {-1, -1}};
    for (const Case& c : cases) {
        RestartEngine();
        MakeGround();
        VehicleController* jeep = MakeJeep(TwoByTwo({0, 0.3f, 0}));
        Step(30);
        SetAxis("Vertical", 1);
        SetAxis("Horizontal", c.steer);
        StepSeconds(5);
        Vector3 p = jeep->transform().position();
        Vector3 heading = jeep->transform().forward();
        // Multiplying by side turns the left-hand case into a positive number, so both directions
        // share one bound. The heading's x above 0.5 means the nose has swung more than 30 degrees
        // from +z.
        EXPECT_GT(p.x * c.side, 3) << "steer " << c.steer;
        EXPECT_GT(heading.x * c.side, 0.5f) << "steer " << c.steer;
    }
}

TEST_F(VehicleDriveTest, WheelRaysPassThroughATriggerVolumeToTheGround) {
    MakeGround();
    VehicleController* plain = MakeJeep(TwoByTwo({-10, 0.3f, 0}));
    VehicleController* inside = MakeJeep(TwoByTwo({10, 0.3f, 0}));
    // A flat volume on the road: the wheel rays cross its top on their way to the ground.
    MakeBox("Checkpoint", {6, 0.3f, 8}, {10, 0.15f, 0}, {}, true);
    StepSeconds(2);
    for (int w = 0; w < inside->wheelCount(); ++w) EXPECT_TRUE(inside->WheelOnGround(w)) << w;
    // The volume's top is at 0.3. A wheel ray that stopped there would lift the jeep, so its
    // height must match that of the jeep on bare road.
    EXPECT_NEAR(inside->transform().position().y, plain->transform().position().y, 1e-4f);
}

TEST_F(VehicleDriveTest, TheSameScriptedDriveEndsBitIdentical) {
    // Bumpy ground from the seeded stream, and steering picked from it as the drive goes.
    auto drive = [this] {
        // Seeding comes first because the terrain and the steering draw from the same stream. Both
        // drives must make the same draws in the same order: 1681 heights, then one steering value
        // every 45 frames.
        Random::InitState(20240601);
        auto* terrain = MakeObject("Ground")->AddComponent<TerrainCollider>();
        terrain->columns = terrain->rows = 41;
        terrain->cellSize = 5;
        for (int i = 0; i < 41 * 41; ++i) terrain->heights.push_back(Random::Range(0.0f, 0.4f));
        terrain->Refresh();
        // 41 samples 5 apart span 200 units, so the jeep starts over the middle, with room to
        // drive in every direction.
        VehicleController* jeep = MakeJeep(FourByFour({100, 1.5f, 100}));
        SetAxis("Vertical", 1);
        for (int frame = 0; frame < 60 * 20; ++frame) {
            if (frame % 45 == 0) SetAxis("Horizontal", Random::Range(-1.0f, 1.0f));
            // Flips the pedal every 300 frames, which is 5 seconds: frame 299 sets -1, frame 599
            // sets 1 and frame 899 sets -1 again.
            if (frame % 300 == 299) SetAxis("Vertical", frame % 600 == 299 ? -1.0f : 1.0f);
            Step();
        }
        return jeep->transform().position();
    };
    Vector3 first = drive();
    RestartEngine();
    Vector3 second = drive();
    // Compares the raw bytes, which is stricter than a float comparison: 0 and -0 would differ
    // here.
    EXPECT_EQ(std::memcmp(&first, &second, sizeof(Vector3)), 0)
        << first.x << "," << first.y << "," << first.z << " vs " << second.x << "," << second.y << "," << second.z;
    // Guards against an empty success, since two jeeps that never moved would also end up
    // identical.
    EXPECT_GT(Vector3::Distance(first, {100, 1.5f, 100}), 30) << "the drive went somewhere";
}

} // namespace
} // namespace wt
