/*
 * Turns an authored height grid into a Bullet shape and answers height queries on the same grid.
 * CreateShape checks the data before anything reads it, then takes the height range and scales the
 * grid to its cell size. ShapeOffset gives the middle of the grid's box, using the same height
 * range, and HeightAt works from the samples alone, without the shape.
 */
#include "TerrainCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "BulletMath.h"
#include "HeightFieldShape.h"
#include "ShapeCheck.h"

namespace wt {
namespace {
// A flat grid still needs a little height for Bullet's bounds.
constexpr float kMinThickness = 0.01f;
} // namespace

void TerrainCollider::Describe(TypeBuilder<TerrainCollider>& t) {
    t.Base<Collider>();
    t.Field("heights", &TerrainCollider::heights);
    t.Field("columns", &TerrainCollider::columns);
    t.Field("rows", &TerrainCollider::rows);
    t.Field("cellSize", &TerrainCollider::cellSize);
}

bool TerrainCollider::Valid() const {
    if (columns < 2 || rows < 2) {
        ShapeCheck::Error(*this, "a height grid needs at least 2 columns and 2 rows, not " + std::to_string(columns) +
                                     " x " + std::to_string(rows));
        return false;
    }
    // Widening before the multiplication keeps a large grid from overflowing int; the test above
    // has already refused negative counts, which would turn huge here.
    std::size_t expected = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    if (heights.size() != expected) {
        ShapeCheck::Error(*this, "heights holds " + std::to_string(heights.size()) + " samples; " +
                                     std::to_string(columns) + " x " + std::to_string(rows) + " needs " +
                                     std::to_string(expected));
        return false;
    }
    if (!std::all_of(heights.begin(), heights.end(), [](float h) { return std::isfinite(h); })) {
        ShapeCheck::Error(*this, "heights holds a value that is not a number");
        return false;
    }
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(cellSize > 0) || !std::isfinite(cellSize)) {
        ShapeCheck::Error(*this, "cellSize must be above 0, not " + std::to_string(cellSize));
        return false;
    }
    return true;
}

// Needs at least one sample, since both iterators are dereferenced. A flat grid at height 5 gives
// low 5 and high 5.01.
void TerrainCollider::HeightRange(float& low, float& high) const {
    auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
    low = *lo;
    high = std::max(*hi, *lo + kMinThickness);
}

std::unique_ptr<btCollisionShape> TerrainCollider::CreateShape(Vector3 scale) {
    if (!Valid()) {
        ShapeCheck::Error(*this, "the terrain is left out");
        return nullptr;
    }
    float low = 0, high = 0;
    HeightRange(low, high);
    auto shape = HeightFieldShape::Create(columns, rows, heights, low, high);
    // Cell size stretches x and z only, as heights are already in object units: scale (2, 3, 2)
    // with cellSize 4 gives (8, 3, 8).
    shape->setLocalScaling(ToBt(Vector3::Scale(scale, {cellSize, 1, cellSize})));
    return shape;
}

Vector3 TerrainCollider::ShapeOffset() const {
    // An empty grid must stop here, before HeightRange dereferences its end.
    if (heights.empty() || columns < 2 || rows < 2) return {};
    float low = 0, high = 0;
    HeightRange(low, high);
    return {(columns - 1) * cellSize * 0.5f, (low + high) * 0.5f, (rows - 1) * cellSize * 0.5f};
}

float TerrainCollider::HeightAt(float x, float z) const {
    if (columns < 2 || rows < 2 || heights.size() != static_cast<std::size_t>(columns) * rows || !(cellSize > 0))
        return 0;
    float gx = x / cellSize, gz = z / cellSize;
    if (gx < 0 || gz < 0 || gx > columns - 1 || gz > rows - 1) return 0;
    // A point on the far edge belongs to the last cell: with 5 columns, gx = 4 gives i = 3 and u =
    // 1, so i + 1 stays inside the grid.
    int i = std::min(static_cast<int>(gx), columns - 2);
    int j = std::min(static_cast<int>(gz), rows - 2);
    float u = gx - i, v = gz - j;
    auto h = [&](int di, int dj) { return heights[(j + dj) * columns + (i + di)]; };
    // Bullet splits each cell along the diagonal from (i + 1, j) to (i, j + 1).
    if (u + v <= 1) return h(0, 0) + u * (h(1, 0) - h(0, 0)) + v * (h(0, 1) - h(0, 0));
    // The far triangle is measured back from corner (1, 1). With h(1, 1) = 3, h(0, 1) = 1, h(1, 0)
    // = 2, u = 0.75 and v = 0.5, the height is 3 - 0.5 - 0.5 = 2.
    return h(1, 1) + (1 - u) * (h(0, 1) - h(1, 1)) + (1 - v) * (h(1, 0) - h(1, 1));
}

} // namespace wt
