/*
 * Builds, blends and measures rotations, with angles in degrees at the interface and radians
 * inside the trigonometry. AngleAxis is the base: Euler multiplies three of its results, and
 * LookRotation reduces a direction to yaw and pitch for Euler. No state is kept between calls.
 */
#include "Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wt {
namespace {
constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    float half = degrees * kDeg * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 d) {
    return AngleAxis(d.y, Vector3::up()) * AngleAxis(d.x, Vector3::right()) * AngleAxis(d.z, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): yaw (Y), pitch (X), roll (Z).
    float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
    float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    // asin and atan2 return signed angles; negative ones move up a full turn, so -90 becomes 270.
    auto wrap = [](float r) {
        float deg = r / kDeg;
        return deg < 0 ? deg + 360.0f : deg;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.magnitude() < 1e-6f) return identity();
    float yaw = std::atan2(f.x, f.z) / kDeg;
    // A positive X rotation tips forward towards -Y, hence the minus: forward (0, 1, 0) gives
    // pitch -90.
    float pitch = -std::asin(std::clamp(f.y, -1.0f, 1.0f)) / kDeg;
    (void)up;
    return Euler(pitch, yaw, 0);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; negating b takes the shorter arc.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Nearly equal inputs bring sin(theta) close to zero, so they are blended linearly and
    // rescaled to unit length instead.
    if (dot > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        float m = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
        return {r.x / m, r.y / m, r.z / m, r.w / m};
    }
    float theta = std::acos(dot);
    float sa = std::sin((1 - t) * theta) / std::sin(theta);
    float sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    // The dot product is the cosine of half the angle, so 0.7071 gives about 90. Rounding above 1
    // would make acos return NaN.
    return 2.0f * std::acos(std::min(dot, 1.0f)) / kDeg;
}

} // namespace wt
