#pragma once

namespace wt {

// Easing curves for tweens. OutQuad, fast then settling, is the default.
enum class Ease { Linear, OutQuad, InQuad, InOutQuad, OutCubic };

// The eased share of the way at t in 0..1; exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

} // namespace wt
