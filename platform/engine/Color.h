/*
 * An RGBA colour of four floats, opaque white by default, compared exactly per channel.
 */
#pragma once

namespace wt {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
};

} // namespace wt
