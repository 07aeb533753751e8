#pragma once

#include "Vector2.h"

namespace wt {

// A rectangle in pixels; x and y are its lower-left corner, y grows upwards.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    constexpr bool operator==(const PixelRect&) const = default;
};

} // namespace wt
