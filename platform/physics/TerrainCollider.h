#pragma once

#include <vector>

#include "Collider.h"

namespace wt {

// Ground from an authored height grid: `columns` samples along x in each row, `rows`
// rows along z, `cellSize` apart, listed row after row. The object's origin is the
// first sample's corner at height 0, so a sample (column i, row j) lies at
// (i * cellSize, height, j * cellSize) in the object's space.
class TerrainCollider : public Collider {
public:
    std::vector<float> heights;
    int columns = 0;
    int rows = 0;
    float cellSize = 1;

    static void Describe(TypeBuilder<TerrainCollider>& t);
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) override;
    Vector3 ShapeOffset() const override;
    // The grid's height under a local (x, z), between samples as the surface runs; 0 off the grid.
    float HeightAt(float x, float z) const;

private:
    bool Valid() const;
    void HeightRange(float& low, float& high) const;
};

} // namespace wt
