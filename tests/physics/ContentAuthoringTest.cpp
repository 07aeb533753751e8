/*
 * Builds a level from JSON and runs it under physics, to check that authored values and references
 * arrive in the components and that a wrong field stops the build. Both tests write their text as
 * an asset, load it through Resources and instantiate it; the first then drives the jeep through
 * the coin, while the second spoils one key of the same text. A change to kLevel can therefore
 * upset the distances of one test and the error text of the other.
 */
#include "PhysicsFixture.h"
#include "engine/Resources.h"
#include "motion/PathFollower.h"
#include "physics/Rigidbody.h"
#include "vehicle/VehicleCamera.h"

namespace wt {
namespace {

// A small level as the content authors write one: ground, a jeep with its wheels, a
// coin volume, a walker with an end binding and the follow camera.
constexpr const char* kLevel = R"({
  "name": "Level",
  "children": [
    {"name": "Ground", "position": [-100, 0, -100],
     "components": [{"type": "TerrainCollider", "columns": 3, "rows": 3, "cellSize": 100,
                     "heights": [0, 0, 0, 0, 0, 0, 0, 0, 0]}]},
    {"name": "Jeep", "tag": "Player", "position": [0, 0.3, 0],
     "components": [
       {"type": "Rigidbody", "mass": 1500, "centerOfMass": [0, 0.4, 0], "interpolation": 1},
       {"type": "BoxCollider", "size": [1.8, 0.8, 4], "center": [0, 0.9, 0]},
       {"type": "VehicleController", "maxEngineTorque": 300, "finalDriveRatio": 7, "driveType": 2,
        "maxSpeed": 60, "wheels": [
          {"position": [-0.8, 0.5, 1.4], "steer": true, "model": "Level/Jeep/WheelFL"},
          {"position": [0.8, 0.5, 1.4], "steer": true},
          {"position": [-0.8, 0.5, -1.4], "radius": 0.4, "suspensionRestLength": 0.3},
          {"position": [0.8, 0.5, -1.4]}]},
       {"type": "TriggerRecorder"}],
     "children": [{"name": "WheelFL"}]},
    {"name": "Coin", "tag": "Coins", "position": [0, 1, 20],
     "components": [{"type": "BoxCollider", "isTrigger": true, "size": [3, 2, 2]},
                    {"type": "TriggerRecorder"}]},
    {"name": "Script", "components": [{"type": "CallCounter"}]},
    {"name": "Girl",
     "components": [{"type": "PathFollower", "points": [[5, 0, 0], [5, 0, 4]], "speed": 2,
                     "moveOnEnable": true,
                     "onPathEnd": [{"target": "Level/Script", "component": "CallCounter",
                                    "method": "Hit"}]}]},
    {"name": "Camera",
     "components": [{"type": "VehicleCamera", "target": "Level/Jeep", "distance": 8, "height": 3}]}
  ]
})";

class ContentAuthoringTest : public PhysicsTest {
protected:
    // Takes paths relative to the level's root, unlike the references inside the JSON, which begin
    // with Level. The object must exist, as the result is dereferenced.
    GameObject* Find(GameObject& level, const char* path) { return &level.transform().Find(path)->gameObject(); }
};

TEST_F(ContentAuthoringTest, AnAuthoredLevelDrivesAsBuilt) {
    WriteAsset("Levels/Test", kLevel);
    auto level = Resources::Load("Levels/Test");
    ASSERT_TRUE(level);
    GameObject* root = Instantiate(*level);
    ASSERT_NE(root, nullptr);
    GameObject* jeep = Find(*root, "Jeep");
    auto* vehicle = jeep->GetComponent<VehicleController>();
    EXPECT_EQ(jeep->GetComponent<Rigidbody>()->interpolation(), RigidbodyInterpolation::Interpolate);
    EXPECT_EQ(vehicle->wheels.size(), 4u);
    // The reference must lead to the child of this instance, so that the model moves with the jeep
    // that is driven.
    EXPECT_EQ(vehicle->wheels[0].model.get(), Find(*root, "Jeep/WheelFL"));

    // Steps without input come first, so that the jeep, placed 0.3 above the ground, can settle
    // before it drives.
    Step(30);
    SetAxis("Vertical", 1);
    StepSeconds(5);
    // The coin's volume reaches from z 19 to 21, so a jeep beyond 25 has passed right through it.
    EXPECT_GT(jeep->transform().position().z, 25);
    EXPECT_LE(vehicle->speed(), 60.01f);
    EXPECT_GT(Find(*root, "Jeep/WheelFL")->transform().position().z, 25) << "the wheel model rides along";
    auto* coin = Find(*root, "Coin")->GetComponent<TriggerRecorder>();
    // Comparing the whole list also demands exactly one entry: one pass is recorded once on each
    // side, with the other's tag.
    EXPECT_EQ(coin->tags, std::vector<std::string>{"Player"});
    EXPECT_EQ(jeep->GetComponent<TriggerRecorder>()->tags, std::vector<std::string>{"Coins"});
    // The path is 4 long at speed 2, so it ends after about 2 s of the 5. A count of 1 shows that
    // the binding does not fire again while she stands there.
    EXPECT_EQ(Find(*root, "Script")->GetComponent<CallCounter>()->calls, 1) << "the girl reached her path's end";
    auto* camera = Find(*root, "Camera")->GetComponent<VehicleCamera>();
    EXPECT_EQ(camera->distance, 8);
    // At distance 8 and height 3 the camera sits about 8.5 away; the limit of 14 leaves room for
    // it to trail at speed.
    EXPECT_LT(Vector3::Distance(camera->transform().position(), jeep->transform().position()), 14);
}

TEST_F(ContentAuthoringTest, AMistypedWheelFieldStopsTheLoadWithItsPlace) {
    std::string bad = kLevel;
    // The quoted key is 8 characters long and occurs once in kLevel, in the third wheel, hence the
    // [2] in the expected message.
    bad.replace(bad.find("\"radius\""), 8, "\"radious\"");
    WriteAsset("Levels/Bad", bad);
    auto level = Resources::Load("Levels/Bad");
    // The text is still valid JSON, so loading succeeds; the unknown field is found when the level
    // is instantiated.
    ASSERT_TRUE(level);
    EXPECT_EQ(Instantiate(*level), nullptr);
    EXPECT_TRUE(
        LogContains("Levels/Bad: object 'Level/Jeep': field 'wheels': [2]: no field 'radious'", LogType::Error));
}

} // namespace
} // namespace wt
