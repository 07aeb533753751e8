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

private:
    HeightFieldShape(int columns, int rows, std::unique_ptr<std::vector<float>> heights, float minHeight,
                     float maxHeight);
    std::unique_ptr<std::vector<float>> heights_;
};

} // namespace wt
