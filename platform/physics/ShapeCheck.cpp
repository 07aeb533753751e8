/*
 * Turns an authored dimension into a usable positive extent: a finite non-zero value gives its
 * magnitude, raised to kMinExtent if smaller, and anything else is logged with the object's path
 * and becomes kMinExtent.
 */
#include "ShapeCheck.h"

#include <cmath>
#include <string>

#include "Collider.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace wt {

float ShapeCheck::Extent(const Collider& collider, std::string_view field, float value) {
    if (std::isfinite(value) && value > 0) return std::max(value, kMinExtent);
    if (std::isfinite(value) && value < 0) return std::max(-value, kMinExtent); // a mirrored object
    // Only zero, an infinity or NaN gets this far; -0.5 has already returned 0.5.
    Error(collider, std::string(field) + " is " + std::to_string(value) + "; using " + std::to_string(kMinExtent));
    return kMinExtent;
}

void ShapeCheck::Error(const Collider& collider, std::string_view problem) {
    Debug::LogError(collider.typeName() + " on '" + collider.gameObject().path() + "': " + std::string(problem));
}

} // namespace wt
