#include "PhysicsFixture.h"
#include "vehicle/ControlModeSelector.h"
#include "vehicle/DriveInput.h"

namespace wt {
namespace {

using DriveInputTest = PhysicsTest;

TEST_F(DriveInputTest, EachControlModeSteersFromItsOwnInput) {
    SetAxis("Vertical", 0.05f);
    SetAxis("Horizontal", 0.5f);
    SetAxis("Tilt", -0.4f);
    SetAxis("Brake", 1);
    struct Case {
        int mode;
        float steer, throttle;
        const char* why;
    };
    const Case cases[] = {
        {0, 4 * 0.02f, 0.05f, "buttons ease towards the pressed side"},
        {1, -(0.4f - 0.05f) / 0.95f * 1.5f, 0.05f, "tilt steers, the wheel axis is ignored"},
        {2, 0.5f, 0.05f, "the steering wheel is taken as it is"},
        {3, (0.5f - 0.1f) / 0.9f, 0, "the joystick has a dead zone on both axes"},
    };
    ControlModeSelector& selector = *MakeObjectWith<ControlModeSelector>("Settings");
    for (const Case& c : cases) {
        selector.SetControlMode(c.mode);
        ASSERT_EQ(static_cast<int>(ControlModeSelector::CurrentMode()), c.mode);
        DriveInput in = DriveInput::Read(ControlModeSelector::CurrentMode(), 0, 0.02f);
        EXPECT_NEAR(in.steer, c.steer, 1e-5f) << c.why;
        EXPECT_NEAR(in.throttle, c.throttle, 1e-5f) << c.why;
        EXPECT_EQ(in.handbrake, 1);
    }
    selector.SetControlMode(7);
    EXPECT_EQ(ControlModeSelector::CurrentMode(), ControlMode::Joystick);
    EXPECT_TRUE(LogContains("control mode 7 is not 0 (buttons)", LogType::Warning));
}

TEST_F(DriveInputTest, TheHandBrakeHoldsTheRearWheels) {
    MakeGround();
    VehicleController* jeep = MakeJeep();
    Step(30);
    SetAxis("Vertical", 1);
    SetAxis("Brake", 1);
    StepSeconds(2);
    EXPECT_LT(jeep->speed(), 2) << "the rear axle is the 2x drive: braked, it cannot pull";
    for (int w = 0; w < jeep->wheelCount(); ++w) {
        if (!jeep->wheels[w].steer) {
            EXPECT_EQ(jeep->WheelEngineForce(w), 0);
        }
    }
}

} // namespace
} // namespace wt
