/*
 * Feeds axis values and plain numbers through the input, ramp and steering-lock functions, then
 * drives a real jeep to see what the hand brake does. The mode test sets axes, selects a mode and
 * reads the settled input; the ramp and lock tests call static functions, so no vehicle is needed
 * there. Time advances in 20 ms steps, which makes each measured duration a whole number of steps
 * and explains the tolerances of about one step.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "vehicle/ControlModeSelector.h"
#include "vehicle/DriveInput.h"

namespace wt {
namespace {

using DriveInputTest = PhysicsTest;

// Steps of 20 ms until the input settles, as the vehicle reads it.
DriveInput Settle(ControlMode mode) {
    // Each read gets the previous result, because steering and pedals move gradually from where
    // they were. 100 steps are 2 s, well past the 0.5 s at most that full lock may take, so what
    // comes back is the resting value.
    DriveInput in;
    for (int i = 0; i < 100; ++i) in = DriveInput::Read(mode, in, 0.02f);
    return in;
}

TEST_F(DriveInputTest, EachControlModeSteersFromItsOwnInput) {
    struct Case {
        int mode;
        float horizontal, tilt, vertical;
        float steer, throttle;
        const char* why;
    };
    // Tilt loses a dead zone of 0.05, is stretched back to the full range and multiplied by 1.5:
    // 0.35 / 0.95 * 1.5 is about 0.553, so -0.4 steers -0.553, and with the key at 1 the sum is
    // 0.447. The joystick's zone is 0.1: 0.5 gives 0.4 / 0.9 = 0.444, while 0.05 on the vertical
    // axis falls inside it and gives no throttle.
    const Case cases[] = {
        {0, 0.5f, -0.4f, 0.05f, 0.5f, 0.05f, "buttons steer from the wheel axis, tilt is ignored"},
        {1, 0, -0.4f, 0.05f, -(0.4f - 0.05f) / 0.95f * 1.5f, 0.05f, "tilt steers"},
        {1, 1, -0.4f, 0, 1 - (0.4f - 0.05f) / 0.95f * 1.5f, 0, "the keys steer on top of the tilt"},
        {2, 0.5f, -0.4f, 0.05f, 0.5f, 0.05f, "the steering wheel is taken as it is"},
        {3, 0.5f, 0, 0.05f, (0.5f - 0.1f) / 0.9f, 0, "the joystick has a dead zone on both axes"},
    };
    ControlModeSelector& selector = *MakeObjectWith<ControlModeSelector>("Settings");
    SetAxis("Brake", 1);
    for (const Case& c : cases) {
        SetAxis("Horizontal", c.horizontal);
        SetAxis("Tilt", c.tilt);
        SetAxis("Vertical", c.vertical);
        selector.SetControlMode(c.mode);
        ASSERT_EQ(static_cast<int>(ControlModeSelector::CurrentMode()), c.mode);
        DriveInput in = Settle(ControlModeSelector::CurrentMode());
        EXPECT_NEAR(in.steer, c.steer, 1e-5f) << c.why;
        EXPECT_NEAR(in.throttle, c.throttle, 1e-5f) << c.why;
        EXPECT_EQ(in.handbrake, 1);
    }
    // The refused value must leave the mode of the last case in force, so this check relies on the
    // table ending with mode 3.
    selector.SetControlMode(7);
    EXPECT_EQ(ControlModeSelector::CurrentMode(), ControlMode::Joystick);
    EXPECT_TRUE(LogContains("control mode 7 is not 0 (buttons)", LogType::Warning));
}

// Seconds of 20 ms steps until the ramp from `from` reaches `to` (exactly), or 9 when it never does.
float RampSeconds(float from, float target, float to, float (*step)(float, float, float)) {
    // The comparison is exact, so a step function has to land on its target and not merely creep
    // towards it.
    float v = from;
    for (int i = 1; i <= 450; ++i) {
        v = step(v, target, 0.02f);
        if (v == to) return i * 0.02f;
    }
    return 9;
}

TEST_F(DriveInputTest, ButtonSteeringRampsInAndSpringsBackFaster) {
    // A 60 ms tap: it turns a little, not to the lock.
    float tap = 0;
    for (int i = 0; i < 3; ++i) tap = DriveInput::RampSteer(tap, 1, 0.02f);
    EXPECT_GT(tap, 0.15f);
    EXPECT_LT(tap, 0.35f);
    struct Case {
        float from, target, to, least, most;
        const char* what;
    };
    const Case cases[] = {
        {0, 1, 1, 0.3f, 0.5f, "held, full lock"},
        {0, -1, -1, 0.3f, 0.5f, "held left, full lock"},
        {1, 0, 0, 0.08f, 0.2f, "let go, back to the centre"},
        {1, -1, -1, 0.4f, 0.7f, "turned over from one lock to the other"},
        {0, 0.4f, 0.4f, 0.1f, 0.25f, "half a button's worth"},
    };
    for (const Case& c : cases) {
        const float s = RampSeconds(c.from, c.target, c.to, &DriveInput::RampSteer);
        EXPECT_GE(s, c.least) << c.what;
        EXPECT_LE(s, c.most) << c.what;
    }
    // Both sides are a step count times 0.02, so comparing the floats for equality compares the
    // counts.
    EXPECT_EQ(RampSeconds(0, 1, 1, &DriveInput::Follow), RampSeconds(0, 1, 1, &DriveInput::RampSteer))
        << "a key held in an analogue mode steers as a button does";
    EXPECT_LT(RampSeconds(0, 0.5f, 0.5f, &DriveInput::Follow), 0.09f) << "a wheel turned half way is followed at once";
    // Letting go takes half as long as pressing, so from 1 to -1 costs half a time plus a whole
    // one. The tolerance is one step and a little for rounding; the last check has two phases to
    // round, hence two steps.
    EXPECT_NEAR(RampSeconds(0, 1, 1, &DriveInput::EasePedal), DriveInput::kPedalSeconds, 0.021f);
    EXPECT_NEAR(RampSeconds(1, 0, 0, &DriveInput::EasePedal), DriveInput::kPedalSeconds / 2, 0.021f);
    EXPECT_NEAR(RampSeconds(1, -1, -1, &DriveInput::EasePedal), 1.5f * DriveInput::kPedalSeconds, 0.041f)
        << "from the gas straight to the brake: let go, then pressed";
}

TEST_F(DriveInputTest, TheSteeringLockNarrowsWithSpeedToWhatTheTyresHold) {
    struct Case {
        float kmh, least, most;
    };
    const Case cases[] = {{0, 1, 1},          {12, 0.85f, 0.87f}, {25, 0.55f, 0.62f}, {40, 0.3f, 0.36f},
                          {50, 0.19f, 0.24f}, {70, 0.1f, 0.13f},  {100, 0.08f, 0.08f}};
    float before = 1;
    for (const Case& c : cases) {
        const float share = VehicleController::SteerShare(c.kmh);
        EXPECT_GE(share, c.least - 1e-5f) << c.kmh << " km/h";
        EXPECT_LE(share, c.most + 1e-5f) << c.kmh << " km/h";
        // At 0 km/h the comparison adds 1 to the limit, since a share of 1 could not be below the
        // starting 1. From then on the fall must be strict.
        EXPECT_LT(share, before + (c.kmh == 0)) << "narrower at every higher speed";
        before = share;
        if (share <= 0.08f) continue;
        // Full lock on 2.7 m between the axles: never sharper than the tyres hold, and at
        // speed just that sharp.
        const float mps = c.kmh / 3.6f, across = mps * mps * std::tan(share * 35 / 57.29578f) / 2.7f;
        EXPECT_LE(across, VehicleController::kCornerGrip + 0.01f) << c.kmh << " km/h";
        // Slower than this only the upper limit can hold: at 12 km/h and a share of 0.86 the turn
        // needs just 2.4 m/s².
        if (c.kmh >= 40) {
            EXPECT_NEAR(across, VehicleController::kCornerGrip, 0.01f) << c.kmh << " km/h";
        }
    }
    EXPECT_GT(VehicleController::SteerShare(40, 35, 3.5f), VehicleController::SteerShare(40))
        << "a longer vehicle needs more lock for the same turn";
}

TEST_F(DriveInputTest, TheHandBrakeHoldsTheRearWheels) {
    MakeGround();
    VehicleController* jeep = MakeJeep();
    Step(30);
    SetAxis("Vertical", 1);
    SetAxis("Brake", 1);
    StepSeconds(2);
    EXPECT_LT(jeep->speed(), 2) << "the rear axle is the 2x drive: braked, it cannot pull";
    // The wheels that do not steer are the rear ones in this jeep, and by default they are also
    // the driven ones.
    for (int w = 0; w < jeep->wheelCount(); ++w) {
        if (!jeep->wheels[w].steer) {
            EXPECT_EQ(jeep->WheelEngineForce(w), 0);
        }
    }
}

} // namespace
} // namespace wt
