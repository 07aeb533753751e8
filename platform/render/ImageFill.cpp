/*
 * Builds the outline of a partly filled rectangle as points for a triangle fan. Fan handles
 * straight fills directly as four-point rectangles and hands the round ones to Radial, which picks
 * the angles that matter and has Edge turn each into a point on the border.
 */
#include "ImageFill.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wt {
namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

} // namespace

std::vector<Vector2> ImageFill::Fan(const PixelRect& r, FillMethod method, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    // An empty result means there is nothing to draw.
    if (amount <= 0 || r.width <= 0 || r.height <= 0) return {};
    switch (method) {
    case FillMethod::Horizontal: {
        const float x = r.x + r.width * amount;
        return {{r.x, r.y}, {x, r.y}, {x, r.yMax()}, {r.x, r.yMax()}};
    }
    case FillMethod::Vertical: {
        const float y = r.y + r.height * amount;
        return {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), y}, {r.x, y}};
    }
    case FillMethod::Radial90: return Radial(r, {r.x, r.y}, 90, 90 * amount);
    case FillMethod::Radial180: return Radial(r, {r.center().x, r.y}, 180, 180 * amount);
    case FillMethod::Radial360: return Radial(r, r.center(), 90, 360 * amount);
    }
    return {};
}

// Follows a ray from p, which must lie inside the rectangle, to the nearer of the vertical and
// horizontal sides it heads for. In a 100 by 100 square at the origin, 45 degrees from (50, 50)
// gives (100, 100).
Vector2 ImageFill::Edge(const PixelRect& r, Vector2 p, float degrees) {
    const float dx = std::cos(degrees * kDegrees), dy = std::sin(degrees * kDegrees);
    constexpr float inf = std::numeric_limits<float>::infinity();
    // A ray almost parallel to a side never reaches it; infinity lets the other axis win and
    // avoids dividing by nearly zero.
    const float tx = dx > 1e-6f ? (r.xMax() - p.x) / dx : dx < -1e-6f ? (r.x - p.x) / dx : inf;
    const float ty = dy > 1e-6f ? (r.yMax() - p.y) / dy : dy < -1e-6f ? (r.y - p.y) / dy : inf;
    const float t = std::min(tx, ty);
    return {p.x + dx * t, p.y + dy * t};
}

std::vector<Vector2> ImageFill::Radial(const PixelRect& r, Vector2 pivot, float start, float sweep) {
    // Clockwise is decreasing angle. Between two corners the edge is straight, so the
    // start, the corners passed and the end outline the shown part exactly.
    const float end = start - sweep;
    std::vector<float> angles{start};
    std::vector<float> corners;
    for (Vector2 c : {Vector2{r.x, r.y}, Vector2{r.xMax(), r.y}, Vector2{r.xMax(), r.yMax()}, Vector2{r.x, r.yMax()}}) {
        // The pivot may itself be a corner, which then has no direction from the pivot.
        if (std::fabs(c.x - pivot.x) < 1e-4f && std::fabs(c.y - pivot.y) < 1e-4f) continue;
        // Brought into the turn that ends at start, so it compares directly with end: with start
        // 90, a corner at 135 becomes -225.
        float a = std::atan2(c.y - pivot.y, c.x - pivot.x) / kDegrees;
        while (a > start) a -= 360;
        while (a <= start - 360) a += 360;
        if (a < start && a > end) corners.push_back(a);
    }
    // Descending order is clockwise order. Half of a Radial360 fill on a square gives angles 90,
    // 45, -45 and -90.
    std::sort(corners.begin(), corners.end(), std::greater<float>());
    angles.insert(angles.end(), corners.begin(), corners.end());
    angles.push_back(end);
    std::vector<Vector2> fan{pivot};
    for (float a : angles) fan.push_back(Edge(r, pivot, a));
    return fan;
}

} // namespace wt
