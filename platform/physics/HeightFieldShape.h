#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

namespace wt {

// A height grid that owns the samples Bullet's terrain shape only points at. Bullet
// centres the grid on its bounds: the middle of the x/z extent at the middle height.
class HeightFieldShape : public btHeightfieldTerrainShape {
public:
    // heights: columns (x) per row, rows along z, row after row.
    static std::unique_ptr<HeightFieldShape> Create(int columns, int rows, std::vector<float> heights, float minHeight,
                                                    float maxHeight);

    // The shape as one of ours, or null for any other.
    static const HeightFieldShape* Of(const btCollisionShape& shape);

    // Whether the segment (in the shape's own space) stays clear above every sample of
    // the cells its ground track crosses, so that no ray along it can meet the surface.
    // False whenever that is not certain.
    bool PassesAbove(const btVector3& from, const btVector3& to) const;
    // The lowest and highest sample of the cells around a point (in the shape's own
    // space), which bound the surface straight above and below it; false clear off the
    // grid. `inside`: clear inside it, where a ray straight down surely meets a cell.
    bool SpanAt(const btVector3& point, btScalar& low, btScalar& high, bool& inside) const;

private:
    HeightFieldShape(int columns, int rows, std::unique_ptr<std::vector<float>> heights, float minHeight,
                     float maxHeight);
    btVector3 ToGrid(const btVector3& local) const;
    // The samples of the cells that meet a rectangle of grid x and z; false when it lies off the grid.
    bool SampleRange(btScalar x0, btScalar x1, btScalar z0, btScalar z1, btScalar& low, btScalar& high) const;

    std::unique_ptr<std::vector<float>> heights_;
};

} // namespace wt
