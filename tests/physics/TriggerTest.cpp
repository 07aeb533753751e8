/*
 * Counts the enter and exit calls that a trigger volume and the object crossing it receive, using
 * a TriggerRecorder on each side. SetUp places a jeep, lays the volume across its path and holds
 * the pedal down, so a test that just steps time gets a full crossing. The other tests make the
 * volume or a visiting body leave the world in the middle of a contact.
 */
#include "PhysicsFixture.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"

namespace wt {
namespace {

// The jeep drives at a steady 4x pace through a volume lying across its way at z = 15.
class TriggerTest : public PhysicsTest {
protected:
    void SetUp() override {
        MakeGround();
        JeepSetup setup;
        setup.torque = 300;
        setup.ratio = 7;
        setup.driveType = VehicleController::kAllWheelDrive;
        jeep = MakeJeep(setup);
        jeepSide = jeep->gameObject().AddComponent<TriggerRecorder>();
        volume = MakeBox("Checkpoint", {8, 3, 2}, {0, 1, 15}, {}, true);
        volume->SetTag("checkPoint");
        volumeSide = volume->AddComponent<TriggerRecorder>();
        // Half a second to settle on the wheels before the pedal goes down.
        Step(30);
        SetAxis("Vertical", 1);
    }

    VehicleController* jeep = nullptr;
    GameObject* volume = nullptr;
    TriggerRecorder* jeepSide = nullptr;
    TriggerRecorder* volumeSide = nullptr;
};

TEST_F(TriggerTest, ACrossingReportsOneEnterAndOneExitToBothSides) {
    StepSeconds(6);
    ASSERT_GT(jeep->transform().position().z, 30) << "the jeep drove through";
    EXPECT_EQ(volumeSide->enters, 1);
    EXPECT_EQ(volumeSide->exits, 1);
    EXPECT_EQ(jeepSide->enters, 1);
    EXPECT_EQ(jeepSide->exits, 1);
    // Each recorder notes the tag of the other party, so the jeep's side holds the volume's tag
    // and the volume's side holds the jeep's.
    EXPECT_EQ(jeepSide->tags, std::vector<std::string>{"checkPoint"});
    EXPECT_EQ(volumeSide->tags, std::vector<std::string>{"Player"});
}

TEST_F(TriggerTest, AVolumeThatLeavesInItsOwnEnterHandlerReportsNothingMore) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> leave;
    };
    const Case cases[] = {
        {"deactivated", [](GameObject& o) { o.SetActive(false); }},
        {"destroyed", [](GameObject& o) { Destroy(&o); }},
    };
    for (const Case& c : cases) {
        // The handler runs during StepSeconds below and removes the volume while its own enter is
        // still being reported. It captures c by reference, which holds because the volume is gone
        // before the round ends.
        volumeSide->onEnter = [&](TriggerRecorder& r) { c.leave(r.gameObject()); };
        StepSeconds(6);
        EXPECT_EQ(volumeSide->enters, 1) << c.what;
        EXPECT_EQ(volumeSide->exits, 0) << c.what;
        EXPECT_EQ(jeepSide->enters, 1) << c.what << ": the jeep still hears the crossing it made";
        EXPECT_EQ(jeepSide->exits, 0) << c.what;
        if (!volume->destroyed()) {
            volume->SetActive(true); // far behind the jeep now
            StepSeconds(1);
            EXPECT_EQ(volumeSide->enters, 1) << c.what;
        }
        // The next case drives through a fresh volume.
        RestartEngine();
        // The framework calls SetUp once per test, so it is called by hand here to refill the four
        // pointers that RestartEngine left stale.
        SetUp();
    }
}

TEST_F(TriggerTest, ABodyThatLeavesTheWorldInsideAVolumeReportsNoExitAndEntersAgainOnReturn) {
    // Releases the pedal so that the jeep stays short of the volume and adds nothing to its
    // counts.
    SetAxis("Vertical", 0);
    auto* ball = MakeObjectWith<SphereCollider>("Ball");
    ball->gameObject().transform().SetPosition({0, 1, 15});
    ball->gameObject().AddComponent<Rigidbody>()->SetKinematic(true);
    Step(3);
    ASSERT_EQ(volumeSide->enters, 1);
    // Going inactive ends the contact without an exit. The contact must also be forgotten, or the
    // return would not count as a second enter.
    ball->gameObject().SetActive(false);
    Step(3);
    EXPECT_EQ(volumeSide->exits, 0);
    ball->gameObject().SetActive(true);
    Step(3);
    EXPECT_EQ(volumeSide->enters, 2);
    EXPECT_EQ(volumeSide->exits, 0);
}

} // namespace
} // namespace wt
