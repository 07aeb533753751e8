/*
 * Checks where a forced reset puts the jeep and when a request is obeyed, ignored or held back.
 * The fixture sets up a ground, a jeep, a spawn point and a probe that records the jeep's pose on
 * its own update. A typical test teleports the jeep away, requests a reset, then compares the
 * recorded pose with the expected point. The probe is created after the jeep because the recorded
 * pose has to be the one the jeep's update has just set.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "Probe.h"
#include "physics/Rigidbody.h"
#include "vehicle/ActiveVehicleRegistry.h"

namespace wt {
namespace {

// The jeep and the level's points; a probe updated after the jeep sees where the
// reset put it, before the frame's physics moves it on.
class ForcedResetTest : public PhysicsTest {
protected:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    void SetUp() override {
        MakeGround();
        jeep = MakeJeep({});
        spawn = MakeObject("Spawn");
        // Pitch and roll are not zero here, so a reset that kept only the heading would fail the
        // exact rotation check.
        spawn->transform().SetPositionAndRotation({5, 0.25f, -4}, Quaternion::Euler(2, 30, 1));
        jeep->spawnPoint = spawn;
        ActiveVehicleRegistry::RegisterPlayerVehicle(jeep);
        probe = MakeObjectWith<Probe>("Watcher");
        probe->onUpdate = [this](Probe&) {
            seen.push_back({jeep->transform().position(), jeep->transform().rotation()});
        };
        StepSeconds(0.5);
    }

    // Somewhere far from both points, as if driven there.
    void DriveAway(Vector3 to = {60, 0.2f, 60}) { jeep->Teleport(to, Quaternion::Euler(0, 200, 0)); }
    Pose Frame() {
        // Old poses are dropped first, so the last entry belongs to this step. The probe must have
        // updated at least once, or there is no last entry to return.
        seen.clear();
        Step();
        return seen.back();
    }
    float FromSpawn() const { return Vector3::Distance(jeep->transform().position(), spawn->transform().position()); }

    VehicleController* jeep = nullptr;
    GameObject* spawn = nullptr;
    Probe* probe = nullptr;
    std::vector<Pose> seen;
};

TEST_F(ForcedResetTest, WithoutARespawnPointTheJeepLandsExactlyOnTheSpawnPoint) {
    DriveAway();
    jeep->ForceReset();
    Pose p = Frame();
    EXPECT_EQ(p.position, spawn->transform().position());
    EXPECT_EQ(p.rotation, spawn->transform().rotation());
    EXPECT_EQ(jeep->rigidbody()->velocity(), Vector3::zero());
}

TEST_F(ForcedResetTest, ARespawnPointDropsTheJeepFromThreeUpFacingItsHeadingOnly) {
    GameObject* checkpoint = MakeObject("Checkpoint");
    checkpoint->transform().SetPositionAndRotation({20, 1, -3}, Quaternion::Euler(10, 75, -6));
    jeep->respawnPoint = checkpoint;
    DriveAway();
    jeep->ForceReset();
    Pose p = Frame();
    EXPECT_EQ(p.position, (Vector3{20, 4, -3}));
    Vector3 angles = p.rotation.eulerAngles();
    EXPECT_NEAR(angles.y, 75, 1e-3f);
    // An angle just under a full turn counts as near zero: remainder turns 359.9995 into -0.0005.
    EXPECT_NEAR(std::remainder(angles.x, 360.0f), 0, 1e-3f) << "no pitch";
    EXPECT_NEAR(std::remainder(angles.z, 360.0f), 0, 1e-3f) << "no roll";
    StepSeconds(2);
    EXPECT_LT(jeep->transform().position().y, 1) << "it falls to the ground";
}

TEST_F(ForcedResetTest, TheGamesProviderOverridesTheAuthoredPoints) {
    GameObject* checkpoint = MakeObject("Checkpoint");
    checkpoint->transform().SetPosition({-8, 0, 12});
    const Transform* respawn = nullptr;
    // The lambda captures by reference, so the later change of the respawn pointer reaches the
    // provider. While that pointer is null, the spawn point is used.
    jeep->SetResetPoints([&] { return ResetPoints{respawn, &checkpoint->transform()}; });
    DriveAway();
    jeep->ForceReset();
    EXPECT_EQ(Frame().position, (Vector3{-8, 0, 12})) << "its spawn point, not the authored one";
    // Longer than the 2 s during which a second request would be ignored.
    StepSeconds(2.5);
    respawn = &checkpoint->transform();
    jeep->ForceReset();
    EXPECT_EQ(Frame().position, (Vector3{-8, 3, 12})) << "the respawn point it reads at the reset";
}

TEST_F(ForcedResetTest, ARequestWhileOneIsPendingIsIgnored) {
    DriveAway();
    jeep->ForceReset();
    Step();
    ASSERT_LT(FromSpawn(), 0.01f);
    StepSeconds(1);
    DriveAway();
    jeep->ForceReset(); // within the 2 seconds: nothing
    // By here about 1.5 s have passed since the first request, so the second is still refused. The
    // next 0.6 s bring it to 2.1 s, just past the limit.
    StepSeconds(0.5);
    EXPECT_GT(FromSpawn(), 50) << "moved only once";
    StepSeconds(0.6);
    EXPECT_FALSE(jeep->resetPending());
    jeep->ForceReset();
    Step();
    EXPECT_LT(FromSpawn(), 0.01f) << "after 2 seconds a new request works";
}

TEST_F(ForcedResetTest, AKinematicBodyHoldsTheRequestAndItsCountdown) {
    DriveAway();
    jeep->rigidbody()->SetKinematic(true);
    jeep->ForceReset();
    // Longer than the whole countdown, so a request still pending afterwards shows that the clock
    // stood still.
    StepSeconds(3);
    EXPECT_GT(FromSpawn(), 50);
    EXPECT_TRUE(jeep->resetPending());
    jeep->rigidbody()->SetKinematic(false);
    EXPECT_EQ(Frame().position, spawn->transform().position());
    // The countdown starts with the step that moved the jeep: 1.5 s is still inside the 2 s, and
    // 0.6 s more is past it.
    StepSeconds(1.5);
    EXPECT_TRUE(jeep->resetPending()) << "2 s of non-kinematic time, not counting the wait";
    StepSeconds(0.6);
    EXPECT_FALSE(jeep->resetPending());
}

TEST_F(ForcedResetTest, TheResetStopsTheActivePlayerVehicleWhileThereIsOne) {
    JeepSetup aside;
    aside.position = {-30, 0.3f, 0};
    VehicleController* other = MakeJeep(aside);
    StepSeconds(0.5);
    // There is one active vehicle at a time, so this takes the place the jeep got in SetUp. The
    // jeep's reset must then stop the other vehicle, which stands 30 m off and cannot have been
    // slowed by contact.
    ActiveVehicleRegistry::RegisterPlayerVehicle(other);
    other->rigidbody()->SetVelocity({0, 0, 8});
    jeep->ForceReset();
    Frame();
    EXPECT_LT(other->rigidbody()->velocity().magnitude(), 0.5f);
    Destroy(&other->gameObject());
    // The step lets the destruction take effect before the registry is read.
    Step();
    EXPECT_EQ(ActiveVehicleRegistry::activePlayerVehicle(), nullptr);
    ActiveVehicleRegistry::StopActiveVehicle(); // none registered: nothing to stop
    jeep->ForceReset();
}

} // namespace
} // namespace wt
