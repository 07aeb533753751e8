#pragma once

#include <vector>

#include "engine/Image.h"
#include "engine/PixelRect.h"
#include "engine/Vector2.h"

namespace wt {

// The part of a rectangle a Filled image shows, as a triangle fan (first point the
// centre of the fan). Horizontal grows from the left, vertical from the bottom;
// Radial360 sweeps clockwise from twelve o'clock about the centre, Radial180
// clockwise from the left about the bottom middle, Radial90 clockwise from the top
// about the lower-left corner.
class ImageFill {
public:
    static std::vector<Vector2> Fan(const PixelRect& rect, FillMethod method, float amount);

private:
    static std::vector<Vector2> Radial(const PixelRect& rect, Vector2 pivot, float startDegrees, float sweepDegrees);
    static Vector2 Edge(const PixelRect& rect, Vector2 pivot, float degrees);
};

} // namespace wt
