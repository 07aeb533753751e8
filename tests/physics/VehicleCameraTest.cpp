#include <cmath>

#include "PhysicsFixture.h"
#include "vehicle/VehicleCamera.h"

namespace wt {
namespace {

class VehicleCameraTest : public PhysicsTest {
protected:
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
        return -Vector3::Dot(offset, jeep->transform().forward());
    }
    float Across() const {
        Vector3 offset = camera->transform().position() - jeep->transform().position();
        return std::fabs(Vector3::Dot(offset, jeep->transform().right()));
    }
    VehicleController* jeep = nullptr;
    VehicleCamera* camera = nullptr;
};

TEST_F(VehicleCameraTest, TakesUpItsPlaceBehindTheTargetAndLooksAtIt) {
    Step();
    EXPECT_NEAR(Behind(), 6, 0.05f);
    EXPECT_NEAR(camera->transform().position().y - jeep->transform().position().y, 2, 0.05f);
    Vector3 toJeep =
        (jeep->transform().position() + Vector3{0, 1, 0} - camera->transform().position()).normalized();
    EXPECT_GT(Vector3::Dot(camera->transform().forward(), toJeep), 0.999f);
}

TEST_F(VehicleCameraTest, EasesToANewDistanceAndSwingsBehindATurningJeep) {
    Step();
    camera->SetDistance(10);
    Step();
    EXPECT_LT(Behind(), 9) << "eases, does not jump";
    StepSeconds(2);
    EXPECT_NEAR(Behind(), 10, 0.1f);

    SetAxis("Vertical", 1);
    SetAxis("Horizontal", 1);
    StepSeconds(4);
    SetAxis("Vertical", 0);
    SetAxis("Horizontal", 0);
    jeep->Stop();
    StepSeconds(3);
    EXPECT_GT(std::fabs(jeep->transform().eulerAngles().y - 0), 45) << "the jeep turned";
    EXPECT_NEAR(Behind(), 10, 0.3f);
    EXPECT_LT(Across(), 0.3f);
}

TEST_F(VehicleCameraTest, ATeleportedTargetIsTakenUpAtOnce) {
    StepSeconds(1);
    jeep->Teleport({300, 0.2f, -200}, Quaternion::Euler(0, 90, 0));
    Step();
    EXPECT_NEAR(Behind(), 6, 0.05f);
    EXPECT_LT(Across(), 0.05f);
}

} // namespace
} // namespace wt
