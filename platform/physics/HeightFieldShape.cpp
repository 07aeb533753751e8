#include "HeightFieldShape.h"

namespace wt {

std::unique_ptr<HeightFieldShape> HeightFieldShape::Create(int columns, int rows, std::vector<float> heights,
                                                           float minHeight, float maxHeight) {
    auto samples = std::make_unique<std::vector<float>>(std::move(heights));
    return std::unique_ptr<HeightFieldShape>(
        new HeightFieldShape(columns, rows, std::move(samples), minHeight, maxHeight));
}

HeightFieldShape::HeightFieldShape(int columns, int rows, std::unique_ptr<std::vector<float>> heights, float minHeight,
                                   float maxHeight)
    : btHeightfieldTerrainShape(columns, rows, heights->data(), minHeight, maxHeight, 1, false),
      heights_(std::move(heights)) {}

} // namespace wt
