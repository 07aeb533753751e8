// The ray shortcuts over height fields must answer as Bullet's own rays do: a segment
// said to pass above the ground is one Bullet's ray test finds nothing along, and a point
// said to be over the ground has a hit straight under it and no height field over it.
#include <cmath>
#include <random>

#include <gtest/gtest.h>
#include <btBulletCollisionCommon.h>

#include "PhysicsFixture.h"
#include "physics/HeightFieldShape.h"
#include "physics/TerrainCollider.h"

namespace wt {
namespace {

constexpr int kColumns = 24, kRows = 20;

std::vector<float> Bumps(std::mt19937& random, float amplitude) {
    std::uniform_real_distribution<float> height(-amplitude, amplitude);
    std::vector<float> heights(kColumns * kRows);
    for (float& h : heights) h = height(random);
    // A flat patch and a cliff: equal samples and steep cells.
    for (int i = 2; i < 6; ++i) heights[3 * kColumns + i] = heights[4 * kColumns + i] = 1.5f;
    for (int j = 0; j < kRows; ++j) heights[j * kColumns + 12] += 6;
    return heights;
}

// A surface point of the grid in the shape's own space, as Bullet places its samples.
btVector3 Surface(const std::vector<float>& heights, btVector3 scale, float low, float high, float gx, float gz) {
    const int i = std::min(static_cast<int>(gx), kColumns - 2), j = std::min(static_cast<int>(gz), kRows - 2);
    const float u = gx - i, v = gz - j;
    auto h = [&](int di, int dj) { return heights[(j + dj) * kColumns + i + di]; };
    const float y = u + v <= 1 ? h(0, 0) + u * (h(1, 0) - h(0, 0)) + v * (h(0, 1) - h(0, 0))
                               : h(1, 1) + (1 - u) * (h(0, 1) - h(1, 1)) + (1 - v) * (h(1, 0) - h(1, 1));
    return btVector3(gx - (kColumns - 1) * 0.5f, y - (low + high) * 0.5f, gz - (kRows - 1) * 0.5f) * scale;
}

TEST(GroundShortcutTest, ASegmentSaidToPassAboveMeetsNothingInBulletsRayTest) {
    std::mt19937 random(7);
    for (const btVector3 scale : {btVector3(1, 1, 1), btVector3(2.5f, 0.7f, 1.5f)}) {
        const std::vector<float> heights = Bumps(random, 2);
        const auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
        auto shape = HeightFieldShape::Create(kColumns, kRows, heights, *lo, *hi);
        shape->setLocalScaling(scale);
        btCollisionObject ground;
        ground.setCollisionShape(shape.get());
        const btTransform where(btQuaternion(btVector3(0, 1, 0), 0.4f), btVector3(30, -2, 12));
        ground.setWorldTransform(where);

        std::uniform_real_distribution<float> gx(-3, kColumns + 2), gz(-3, kRows + 2), lift(-0.3f, 1.2f), reach(-6, 6),
            unit(0, 1);
        int passed = 0, met = 0;
        for (int n = 0; n < 20000; ++n) {
            // Near the surface: just over it, grazing it, through it; along borders and off the grid.
            float ax = gx(random), az = gz(random), bx = ax + reach(random), bz = az + reach(random);
            if (n % 7 == 0) ax = std::round(ax);
            if (n % 11 == 0) bx = ax, bz = az; // straight up or down
            if (n % 13 == 0) bz = az;          // along a row
            auto point = [&](float x, float z) {
                const float cx = std::clamp(x, 0.0f, kColumns - 1.0f), cz = std::clamp(z, 0.0f, kRows - 1.0f);
                btVector3 p = Surface(heights, scale, *lo, *hi, cx, cz);
                p += btVector3(x - cx, 0, z - cz) * scale;
                return p + btVector3(0, (n % 3 == 0 ? 0.02f * unit(random) : lift(random)) * scale.y(), 0);
            };
            const btVector3 from = where * point(ax, az), to = where * point(bx, bz);
            if (from.distance2(to) < 1e-6f) continue;
            btCollisionWorld::ClosestRayResultCallback bullet(from, to);
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                            btTransform(btQuaternion::getIdentity(), to), &ground, shape.get(), where,
                                            bullet);
            met += bullet.hasHit() ? 1 : 0;
            if (!shape->PassesAbove(where.inverse() * from, where.inverse() * to)) continue;
            ++passed;
            ASSERT_FALSE(bullet.hasHit()) << "a hit along a segment said to pass above, at fraction "
                                          << bullet.m_closestHitFraction << " (case " << n << ")";
        }
        // Both answers come up often, or the check above proves nothing.
        EXPECT_GT(passed, 4000);
        EXPECT_GT(met, 4000);
    }
}

class OverGroundTest : public PhysicsTest {};

TEST_F(OverGroundTest, APointSaidToBeOverTheGroundHasAHitUnderItAndNoHeightFieldOverIt) {
    std::mt19937 random(11);
    auto addGrid = [&](const char* name, Vector3 at, float cellSize, float amplitude) {
        auto* grid = MakeObject(name)->AddComponent<TerrainCollider>();
        grid->transform().SetPosition(at);
        grid->columns = kColumns;
        grid->rows = kRows;
        grid->cellSize = cellSize;
        grid->heights = Bumps(random, amplitude);
        grid->Refresh();
        return grid;
    };
    addGrid("Ground", {0, 0, 0}, 2, 3);
    addGrid("Ledge", {20, 9, 10}, 1, 1); // over part of the ground: under it, up meets a height field
    MakeBox("Roof", {6, 1, 6}, {10, 14, 30});
    Step();

    std::uniform_real_distribution<float> x(-4, 52), y(-6, 16), z(-4, 42);
    int over = 0;
    for (int n = 0; n < 20000; ++n) {
        Vector3 p{x(random), y(random), z(random)};
        if (n % 5 == 0) p.x = std::round(p.x / 2) * 2; // on a cell border
        if (!world().OverGround(p, 2000)) continue;
        ++over;
        RaycastHit hit;
        ASSERT_TRUE(world().RaycastPast(p, -Vector3::up(), 2000, hit, nullptr)) << "nothing under " << p.y;
        const bool upMeetsGrid = world().RaycastPast(p, Vector3::up(), 2000, hit, nullptr) &&
                                 dynamic_cast<const TerrainCollider*>(hit.collider) != nullptr;
        ASSERT_FALSE(upMeetsGrid) << "a height field over a point said to be over the ground"
                                  << " (" << p.x << ", " << p.y << ", " << p.z << ")";
    }
    EXPECT_GT(over, 3000);
    EXPECT_FALSE(world().OverGround({10, 30, 10}, 20)) << "the ground is beyond the reach asked";
    EXPECT_FALSE(world().OverGround({100, 30, 10}, 2000)) << "off every grid";
}

} // namespace
} // namespace wt
