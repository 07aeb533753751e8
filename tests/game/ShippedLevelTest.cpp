#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "GameWorld.h"
#include "ads/BillboardTypes.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "game/CutSceneCameraEvent.h"
#include "motion/PathFollower.h"
#include "physics/TerrainCollider.h"
#include "render/RenderTypes.h"

namespace wt {
namespace {

// The shipped level templates as the game builds them. Story scenes are authored at the
// road's height; where the hills rise round them a shot is taken from inside a hill and
// the people walk buried, so every cutscene camera must stand clear above the ground and
// every figure that walks or is animated must stand on it.
class ShippedLevelTest : public GameWorld, public ::testing::WithParamInterface<int> {
protected:
    ShippedLevelTest() {
        RegisterRenderTypes();    // terrain, cameras and shapes
        RegisterBillboardTypes(); // the roadside advert boards
    }
    GameObject* LoadLevel() {
        std::ifstream in(std::string(WT_ASSETS_DIR) + "/Levels/Level_" + std::to_string(GetParam()) + ".json");
        EXPECT_TRUE(in) << "no template for level " << GetParam();
        std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto roots = Load("[" + json + "]");
        return roots.size() == 1 ? roots[0] : nullptr;
    }
    static std::string PathOf(const GameObject& o) {
        return o.parent() ? PathOf(*o.parent()) + "/" + o.name() : o.name();
    }
};

TEST_P(ShippedLevelTest, CutsceneCamerasStandAboveTheGroundAndFiguresOnIt) {
    GameObject* level = LoadLevel();
    ASSERT_TRUE(level);
    auto* ground = level->GetComponentInChildren<TerrainCollider>(true);
    ASSERT_TRUE(ground);
    auto heightAt = [&](Vector3 world) {
        Vector3 local = ground->transform().InverseTransformPoint(world);
        return ground->transform().TransformPoint({local.x, ground->HeightAt(local.x, local.z), local.z}).y;
    };
    int cameras = 0;
    for (auto* shot : level->GetComponentsInChildren<CutSceneCameraEvent>(true)) {
        ++cameras;
        Vector3 at = shot->transform().position();
        EXPECT_GE(at.y, heightAt(at) + 0.5f) << PathOf(shot->gameObject()) << " is in the ground";
    }
    auto standsOnGround = [&](GameObject& o) {
        if (o.GetComponent<CutSceneCameraEvent>()) return;
        Vector3 at = o.transform().position();
        EXPECT_NEAR(at.y, heightAt(at), 0.6f) << PathOf(o) << " does not stand on the ground";
    };
    for (auto* a : level->GetComponentsInChildren<Animator>(true)) standsOnGround(a->gameObject());
    for (auto* p : level->GetComponentsInChildren<PathFollower>(true))
        if (!p->gameObject().GetComponent<Animator>()) standsOnGround(p->gameObject());
    EXPECT_GT(cameras, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, ShippedLevelTest, ::testing::Range(0, 5));

} // namespace
} // namespace wt
