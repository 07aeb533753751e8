#pragma once

#include <string_view>

namespace wt {

class Collider;

// Checks of authored shape data: a bad value is logged with its object and replaced
// by the smallest usable one, so the collider still exists.
class ShapeCheck {
public:
    static constexpr float kMinExtent = 0.001f;
    // |value|, at least kMinExtent; a zero, negative or non-finite value is logged.
    static float Extent(const Collider& collider, std::string_view field, float value);
    static void Error(const Collider& collider, std::string_view problem);
};

} // namespace wt
