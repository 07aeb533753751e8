#include "HeightFieldShape.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {
// Grid units kept between a segment and the samples under it, far more than the rounding
// of Bullet's own ray test, and the slack around cell borders.
constexpr btScalar kClearance = 0.01f;
constexpr btScalar kBorderSlack = 0.001f;
// In Bullet's user index of the shape: one of ours, known without a dynamic cast.
constexpr int kOwnGrid = 0x6d697267;

// The floor of a grid coordinate already known to lie near the grid, without a call to
// the library's floor (the baseline instruction set has no rounding instruction).
int Floor(btScalar v) {
    const int i = static_cast<int>(v);
    return v < static_cast<btScalar>(i) ? i - 1 : i;
}
} // namespace

std::unique_ptr<HeightFieldShape> HeightFieldShape::Create(int columns, int rows, std::vector<float> heights,
                                                           float minHeight, float maxHeight) {
    auto samples = std::make_unique<std::vector<float>>(std::move(heights));
    return std::unique_ptr<HeightFieldShape>(
        new HeightFieldShape(columns, rows, std::move(samples), minHeight, maxHeight));
}

HeightFieldShape::HeightFieldShape(int columns, int rows, std::unique_ptr<std::vector<float>> heights, float minHeight,
                                   float maxHeight)
    : btHeightfieldTerrainShape(columns, rows, heights->data(), minHeight, maxHeight, 1, false),
      heights_(std::move(heights)) {
    setUserIndex(kOwnGrid);
}

const HeightFieldShape* HeightFieldShape::Of(const btCollisionShape& shape) {
    if (shape.getShapeType() != TERRAIN_SHAPE_PROXYTYPE || shape.getUserIndex() != kOwnGrid) return nullptr;
    return static_cast<const HeightFieldShape*>(&shape);
}

btVector3 HeightFieldShape::ToGrid(const btVector3& local) const { return local / m_localScaling + m_localOrigin; }

bool HeightFieldShape::SampleRange(btScalar x0, btScalar x1, btScalar z0, btScalar z1, btScalar& low,
                                   btScalar& high) const {
    const int lastColumn = m_heightStickWidth - 1, lastRow = m_heightStickLength - 1;
    if (!(x1 >= -kBorderSlack && z1 >= -kBorderSlack && x0 <= lastColumn + kBorderSlack &&
          z0 <= lastRow + kBorderSlack))
        return false; // off the grid (or not a number)
    // The corners of every cell the rectangle touches, a border counting for the cells on both sides.
    const int i0 = std::max(0, Floor(x0 - kBorderSlack));
    const int i1 = std::min(lastColumn, Floor(x1 + kBorderSlack) + 1);
    const int j0 = std::max(0, Floor(z0 - kBorderSlack));
    const int j1 = std::min(lastRow, Floor(z1 + kBorderSlack) + 1);
    low = high = (*heights_)[static_cast<std::size_t>(j0) * m_heightStickWidth + i0];
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            const btScalar h = (*heights_)[static_cast<std::size_t>(j) * m_heightStickWidth + i];
            low = std::min(low, h);
            high = std::max(high, h);
        }
    return true;
}

bool HeightFieldShape::PassesAbove(const btVector3& from, const btVector3& to) const {
    if (m_localScaling.x() <= 0 || m_localScaling.y() <= 0 || m_localScaling.z() <= 0) return false;
    const btVector3 a = ToGrid(from), b = ToGrid(to);
    if (std::min(a.y(), b.y()) > m_maxHeight + kClearance) return true; // above the highest sample
    // Pieces of at most one cell along x and z, each checked against the cells under it;
    // from the far end first, where a ray that reaches the ground ends.
    const btScalar span = std::max(std::fabs(b.x() - a.x()), std::fabs(b.z() - a.z()));
    if (!(span < 1e6f)) return false;
    const int pieces = static_cast<int>(span) + 1; // each under one cell long
    btVector3 end = b;
    for (int k = pieces - 1; k >= 0; --k) {
        const btVector3 start = a.lerp(b, btScalar(k) / btScalar(pieces));
        btScalar low = 0, high = 0;
        if (SampleRange(std::min(start.x(), end.x()), std::max(start.x(), end.x()), std::min(start.z(), end.z()),
                        std::max(start.z(), end.z()), low, high) &&
            !(std::min(start.y(), end.y()) > high + kClearance))
            return false;
        end = start;
    }
    return true;
}

bool HeightFieldShape::SpanAt(const btVector3& point, btScalar& low, btScalar& high, bool& inside) const {
    if (m_localScaling.x() <= 0 || m_localScaling.y() <= 0 || m_localScaling.z() <= 0) return false;
    const btVector3 g = ToGrid(point);
    if (!SampleRange(g.x(), g.x(), g.z(), g.z(), low, high)) return false;
    // Clear inside the grid: Bullet's ray down a border cell still finds a cell to meet.
    inside = g.x() >= kBorderSlack && g.z() >= kBorderSlack && g.x() <= m_heightStickWidth - 1 - kBorderSlack &&
             g.z() <= m_heightStickLength - 1 - kBorderSlack;
    // Back to the shape's own space, padded by the clearance.
    low = (low - kClearance - m_localOrigin.y()) * m_localScaling.y();
    high = (high + kClearance - m_localOrigin.y()) * m_localScaling.y();
    return true;
}

} // namespace wt
