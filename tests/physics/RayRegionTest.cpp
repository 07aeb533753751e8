// Rays cast within a gathered region must meet what a walk of the whole broadphase meets,
// in the same order: the same object wins a tie of two faces at the same distance.
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>
#include <btBulletCollisionCommon.h>

#include "physics/CollisionGroups.h"
#include "physics/RayQuery.h"
#include "physics/RayRegion.h"

namespace wt {
namespace {

class RayRegionTest : public ::testing::Test {
protected:
    RayRegionTest() : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &config_) {}

    void AddBox(btVector3 half, btVector3 at, int group = collision::kStatic, int mask = collision::kStaticMask) {
        shapes_.push_back(std::make_unique<btBoxShape>(half));
        objects_.push_back(std::make_unique<btCollisionObject>());
        objects_.back()->setCollisionShape(shapes_.back().get());
        objects_.back()->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        world_.addCollisionObject(objects_.back().get(), group, mask);
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

TEST_F(RayRegionTest, RaysInsideTheRegionMeetWhatAWalkOfTheWholeTreeMeets) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> place(-20, 20), size(0.2f, 3);
    AddBox({40, 1, 40}, {0, -1, 0}); // a floor under everything, as the ground is
    for (int i = 0; i < 120; ++i) AddBox({size(random), size(random), size(random)}, {place(random), 0, place(random)});
    // Tiles whose tops meet at one height: rays down meet two at the same fraction.
    for (int i = 0; i < 6; ++i) AddBox({1, 0.5f, 1}, {2.0f * i, 0.5f, 30}), AddBox({1, 0.5f, 1}, {2.0f * i, 0.5f, 30});
    AddBox({2, 2, 2}, {5, 1, 5}, collision::kTrigger, collision::kTriggerMask);
    world_.updateAabbs();
    world_.performDiscreteCollisionDetection(); // settles part of the tree into Bullet's fixed set

    std::uniform_real_distribution<float> offset(-3, 3), drop(0.3f, 4);
    int hits = 0;
    for (int n = 0; n < 400; ++n) {
        const btVector3 centre(place(random), 1, n % 4 == 0 ? 30.0f + offset(random) : place(random));
        RayRegion region;
        region.Gather(world_, centre - btVector3(4, 4, 4), centre + btVector3(4, 4, 4));
        for (int w = 0; w < 4; ++w) {
            btVector3 from = centre + btVector3(offset(random), 1, offset(random));
            if (n % 4 == 0) from.setX(std::round(from.x())); // on the tiles' shared edges
            const btVector3 to = from - btVector3(offset(random) * 0.1f, drop(random), 0);
            ASSERT_TRUE(region.Holds(from, to));
            RayQuery whole(world_, collision::kQuery, collision::kSolids);
            RayQuery within(world_, collision::kQuery, collision::kSolids);
            within.Within(&region);
            RayQuery::Hit a, b;
            const bool metWhole = whole.Cast(from, to, a), metWithin = within.Cast(from, to, b);
            ASSERT_EQ(metWhole, metWithin);
            if (!metWhole) continue;
            ++hits;
            EXPECT_EQ(a.object, b.object);
            EXPECT_EQ(a.fraction, b.fraction);
            EXPECT_EQ(a.normal, b.normal);
        }
    }
    EXPECT_GT(hits, 1000);
    RayRegion empty;
    EXPECT_FALSE(empty.Holds({0, 0, 0}, {0, -1, 0})) << "nothing gathered holds no ray";
}

} // namespace
} // namespace wt
