#include <string>

#include "GameWorld.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "vehicle/ControlModeSelector.h"
#include "vehicle/VehicleController.h"

namespace wt {
namespace {

// The shipped first jeep on flat ground, steered with the arrow keys' all-or-nothing axis.
class SteeringFeelTest : public GameWorld {
public:
    SteeringFeelTest() {
        Load(R"([{"name": "Ground", "position": [0, -0.5, 0],
                  "components": [{"type": "BoxCollider", "size": [4000, 1, 4000]}]}])");
        jeep = Load(Shipped("Jeep/Jeep_0.json")).front()->GetComponent<VehicleController>();
        Step();
        jeep->SetCanControl(true);
        jeep->StartEngine();
        ControlModeSelector::Apply(ControlMode::Buttons);
    }
    void SetAxis(const std::string& axis, float value) { engine().input().SetAxis(axis, value); }
    float Heading() {
        const float y = jeep->transform().eulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
    VehicleController* jeep = nullptr;
};

TEST_F(SteeringFeelTest, AKeyHeldAtSpeedTurnsTheJeepByDegreesNotIntoASwing) {
    struct Case {
        float kmh, seconds; // the key held this long at this speed
        float least, most;  // degrees turned, once the jeep runs straight again
    };
    const Case cases[] = {
        {50, 0.1f, 0.3f, 4},                     // a tap corrects the line
        {50, 0.3f, 3, 12},   {50, 1.5f, 30, 70}, // holding on still takes a bend
        {80, 0.3f, 1, 9},                        // quicker, less
        {25, 1.5f, 45, 100},                     // slow, a tight turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kmh) + " km/h for " + std::to_string(c.seconds) + " s");
        jeep->Teleport({0, 0.3f, 0}, Quaternion::identity());
        SetAxis("Horizontal", 0);
        SetAxis("Vertical", 1);
        while (jeep->speed() < c.kmh) Step();
        SetAxis("Vertical", 0.3f);
        SetAxis("Horizontal", 1);
        StepSeconds(c.seconds);
        SetAxis("Horizontal", 0);
        StepSeconds(3);
        EXPECT_GE(Heading(), c.least);
        EXPECT_LE(Heading(), c.most);
        EXPECT_GT(jeep->transform().up().y, 0.95f) << "on its wheels";
    }
}

} // namespace
} // namespace wt
