#include <cmath>
#include <string>

#include "GameWorld.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "vehicle/VehicleController.h"

namespace wt {
namespace {

// The first course as shipped, and its jeep driven flat out at the edge of the world.
class BoundaryTest : public GameWorld {
public:
    BoundaryTest() {
        Load(Shipped("Levels/Level_0.json"));
        Find("Level_0/Scenery")->SetActive(false); // its trees are solid: this drive is about the edge alone
        jeep = Load(Shipped("Jeep/Jeep_0.json")).front()->GetComponent<VehicleController>();
        Step();
        jeep->SetCanControl(true);
        jeep->StartEngine();
        // In 4x with the best engine, the one that climbs the rise at the edge.
        jeep->driveType = VehicleController::kAllWheelDrive;
        jeep->maxEngineTorque = 300;
        jeep->finalDriveRatio = 7;
    }
    VehicleController* jeep = nullptr;
};

TEST_F(BoundaryTest, AJeepDrivenAtTheEdgeStaysInside) {
    constexpr float kHalf = 150; // the terrain's half size
    struct Case {
        Vector3 from;
        float heading;
    };
    const Case cases[] = {
        {{0, 30, 100}, 0}, {{100, 30, 0}, 90}, {{0, 30, -100}, 180}, {{-100, 30, 0}, 270}, {{118, 30, 118}, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE("heading " + std::to_string(c.heading));
        jeep->Teleport(c.from, Quaternion::Euler(0, c.heading, 0));
        jeep->rigidbody()->SetVelocity(jeep->transform().forward() * 25); // at speed
        engine().input().SetAxis("Vertical", 1);
        float furthest = 0, leastUp = 1;
        for (int i = 0; i < 60 * 15; ++i) {
            Step();
            const Vector3 p = jeep->transform().position();
            furthest = std::max({furthest, std::fabs(p.x), std::fabs(p.z)});
            leastUp = std::min(leastUp, jeep->transform().up().y);
        }
        EXPECT_GT(leastUp, 0.4f) << "the wall neither throws it over nor lets it climb";
        EXPECT_LT(furthest, kHalf - 2) << "held by the fence's wall";
        EXPECT_GT(furthest, kHalf - 12) << "it did reach the edge";
        EXPECT_GT(jeep->transform().position().y, 5) << "still on the ground, not fallen";
    }
}

} // namespace
} // namespace wt
