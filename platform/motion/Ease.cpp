/*
 * Clamps t to 0..1, then maps it through the chosen curve's polynomial.
 */
#include "Ease.h"

#include <algorithm>

namespace wt {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InQuad: return t * t;
    // The halves meet at t = 0.5, where both give 0.5.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutCubic: {
        float u = 1 - t;
        return 1 - u * u * u;
    }
    }
    return t;
}

} // namespace wt
