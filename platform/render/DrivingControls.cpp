/*
 * Keeps the touch controls' state and turns presses into drive axes. Layout places the parts for a
 * mode; Press finds the first pressable part under a pointer and records a hold with its
 * rectangle, and Steer then works from that record, so later moves need no new layout. The wheel
 * angle and the stick position live beside the holds and return to rest when the hold ends. axes()
 * adds it all up on request. Visibility and mode are globals shared by all instances, while holds,
 * wheel, stick and tilt belong to one object.
 */
#include "DrivingControls.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

// Starts hidden, so Press refuses and axes() stays at zero until SetVisible(true).
bool gVisible = false;
int gMode = 0;
constexpr float kDegrees = 180.0f / 3.14159265358979f;

PixelRect Square(float cx, float cy, float radius) { return {cx - radius, cy - radius, 2 * radius, 2 * radius}; }

// Round parts are tested against the circle, so a press in a corner of the square misses.
// Comparing squares avoids a root, and a point exactly on the rim counts as inside.
bool Inside(const DrivingControls::Shape& s, Vector2 p) {
    if (!s.round) return s.rect.Contains(p);
    const Vector2 c = s.rect.center();
    const float r = s.rect.width / 2, dx = p.x - c.x, dy = p.y - c.y;
    return dx * dx + dy * dy <= r * r;
}

} // namespace

void DrivingControls::SetVisible(bool visible) { gVisible = visible; }
bool DrivingControls::visible() { return gVisible; }
// Values out of range go to the nearest mode: -1 becomes 0 and 7 becomes 3. Holds are not touched
// here.
void DrivingControls::SetMode(int mode) { gMode = std::clamp(mode, 0, 3); }
int DrivingControls::mode() { return gMode; }

// All sizes are fractions of the shorter side u. On a 1000 by 500 screen u is 500, the margin m is
// 20 and a pedal is 80 wide, so the gas starts at x 900 and the brake at 800, with one margin
// between them.
std::vector<DrivingControls::Shape> DrivingControls::Layout(int mode, float width, float height) {
    const float u = std::min(width, height), m = 0.04f * u;
    const float pedalW = 0.16f * u;
    const float b = kBannerStrip + m; // the bottom row stands on the banner's strip, never in it
    std::vector<Shape> out;
    switch (std::clamp(mode, 0, 3)) {
    case 0: {
        const float r = 0.1f * u;
        out.push_back({Part::SteerLeft, Square(m + r, b + r, r), true});
        // The centre is two margins and three radii in, which leaves exactly one margin between
        // the two buttons. With m 20 and r 50 the left one spans 20 to 120 and the right one 140
        // to 240.
        out.push_back({Part::SteerRight, Square(2 * m + 3 * r, b + r, r), true});
        break;
    }
    // The last false makes the gauge display only: Press skips it.
    case 1: out.push_back({Part::TiltGauge, {m, b, 0.44f * u, 0.2f * u}, false, false}); break;
    case 2: out.push_back({Part::Wheel, Square(m + 0.19f * u, b + 0.19f * u, 0.19f * u), true}); break;
    case 3: out.push_back({Part::Joystick, Square(m + 0.16f * u, b + 0.16f * u, 0.16f * u), true}); break;
    }
    const PixelRect gas{width - m - pedalW, b, pedalW, 0.26f * u};
    out.push_back({Part::Brake, {gas.x - m - pedalW, b, pedalW, 0.2f * u}, false});
    out.push_back({Part::Gas, gas, false});
    return out;
}

// The two triangles lie inside the last range that Font bakes, so a new symbol here needs its
// codepoint in that table too. Wheel and Joystick have no case and take the default.
std::string_view DrivingControls::LabelOf(Part part) {
    switch (part) {
    case Part::SteerLeft: return "\u25C0";
    case Part::SteerRight: return "\u25B6";
    case Part::TiltGauge: return "TILT";
    case Part::Gas: return "GAS";
    case Part::Brake: return "BRAKE";
    default: return "";
    }
}

bool DrivingControls::Press(long long pointer, Vector2 at, float screenWidth, float screenHeight) {
    if (!gVisible) return false;
    // A pointer holds at most one control, so a second press without a release in between drops
    // the old hold first.
    Release(pointer);
    for (const Shape& s : Layout(gMode, screenWidth, screenHeight)) {
        if (!s.pressable || !Inside(s, at)) continue;
        const Vector2 c = s.rect.center();
        // Storing the angle at the press makes the wheel's first Steer a change of zero, so taking
        // hold of it never turns it. The joystick has no such start and jumps to the pressed point
        // at once.
        holds_.push_back({pointer, s.part, s.rect, std::atan2(at.y - c.y, at.x - c.x) * kDegrees});
        Steer(holds_.back(), at);
        return true;
    }
    return false;
}

void DrivingControls::Move(long long pointer, Vector2 at) {
    for (Hold& h : holds_)
        if (h.pointer == pointer) Steer(h, at);
}

// Only the joystick and the wheel follow the pointer. Buttons and pedals stay held wherever it
// slides, until Release.
void DrivingControls::Steer(Hold& h, Vector2 at) {
    const Vector2 c = h.rect.center();
    const float radius = h.rect.width / 2;
    if (h.part == Part::Joystick) {
        Vector2 k{(at.x - c.x) / radius, (at.y - c.y) / radius};
        const float length = std::sqrt(k.x * k.x + k.y * k.y);
        // Past the rim only the direction counts: an offset of (3, 4) radii has length 5 and gives
        // (0.6, 0.8). At the centre the length is 0 and no division takes place.
        knob_ = length > 1 ? Vector2{k.x / length, k.y / length} : k;
    } else if (h.part == Part::Wheel) {
        // Turning the pointer clockwise about the centre turns the wheel clockwise;
        // the change is taken step by step so the wheel can turn past half a circle.
        const float angle = std::atan2(at.y - c.y, at.x - c.x) * kDegrees;
        // With y up, angles grow anticlockwise, so old minus new is positive for a clockwise turn.
        // Crossing the left side from -170 to 170 gives -340, which the loops below bring to 20.
        float delta = h.lastAngle - angle;
        while (delta > 180) delta -= 360;
        while (delta < -180) delta += 360;
        // Updated even when the wheel is at its lock, so turning back works at once: 30 degrees
        // beyond 135 are dropped, and 10 degrees back then give 125.
        h.lastAngle = angle;
        wheelDegrees_ = std::clamp(wheelDegrees_ + delta, -kWheelLock, kWheelLock);
    }
}

void DrivingControls::Release(long long pointer) {
    // erase returns the next element, so the iterator moves on by itself only when nothing is
    // removed.
    for (auto it = holds_.begin(); it != holds_.end();) {
        if (it->pointer != pointer) {
            ++it;
            continue;
        }
        // Let go, the wheel springs back and the stick re-centres.
        if (it->part == Part::Wheel) wheelDegrees_ = 0;
        if (it->part == Part::Joystick) knob_ = {};
        it = holds_.erase(it);
    }
}

// tilt_ is left as it is, since it follows the mouse and not a hold.
void DrivingControls::ReleaseAll() {
    holds_.clear();
    wheelDegrees_ = 0;
    knob_ = {};
}

void DrivingControls::Hover(Vector2 at, float screenWidth) {
    // The pedals stand at the right, so without the pedal check pressing one with the mouse would
    // swing the tilt. The width check prevents a division by zero.
    if (gMode != 1 || held(Part::Gas) || held(Part::Brake) || screenWidth <= 0) return;
    // On an 800 wide screen x 400 gives 0, x 600 gives 0.5 and x 800 gives 1.
    tilt_ = std::clamp((at.x - screenWidth / 2) / (screenWidth / 2), -1.0f, 1.0f);
}

bool DrivingControls::held(Part part) const {
    return std::any_of(holds_.begin(), holds_.end(), [part](const Hold& h) { return h.part == part; });
}

DrivingControls::Axes DrivingControls::axes() const {
    Axes a;
    if (!gVisible) return a;
    // Both steering buttons together cancel to 0. A held wheel or joystick replaces this value
    // below rather than adding to it.
    a.horizontal = (held(Part::SteerRight) ? 1.0f : 0.0f) - (held(Part::SteerLeft) ? 1.0f : 0.0f);
    if (gMode == 1) a.tilt = tilt_;
    if (held(Part::Wheel)) a.horizontal = wheelDegrees_ / kWheelLock;
    if (held(Part::Joystick)) a.horizontal = knob_.x;
    const float pedals = (held(Part::Gas) ? 1.0f : 0.0f) - (held(Part::Brake) ? 1.0f : 0.0f);
    // Pedals and stick height add up before the clamp: gas with the stick at 0.6 is 1.6 and
    // becomes 1, while gas and brake together leave just the stick.
    a.vertical = std::clamp(pedals + (held(Part::Joystick) ? knob_.y : 0.0f), -1.0f, 1.0f);
    return a;
}

} // namespace wt
