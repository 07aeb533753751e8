#pragma once

#include <string_view>
#include <vector>

#include "engine/PixelRect.h"
#include "engine/Vector2.h"

namespace wt {

// The on-screen driving controls of the four control modes: 0 steering buttons,
// 1 tilt (a gauge showing the tilt; the mouse's place across the screen stands in for
// the phone's tilt), 2 a steering wheel to turn round, 3 a joystick to drag; every mode
// has the gas and brake pedals. They show, and take presses, only while the game says
// the player HUD is up. Steering writes "Horizontal" (tilt mode writes "Tilt"), the
// pedals and the joystick's height write "Vertical".
class DrivingControls {
public:
    enum class Part { SteerLeft, SteerRight, TiltGauge, Wheel, Joystick, Gas, Brake };
    struct Shape {
        Part part;
        PixelRect rect; // round parts fill the circle inside it
        bool round;
        bool pressable = true;
    };
    struct Axes {
        float horizontal = 0, vertical = 0, tilt = 0;
    };

    // The game's switches: whether the player HUD is up, and the control mode.
    static void SetVisible(bool visible);
    static bool visible();
    static void SetMode(int mode);
    static int mode();

    // The current mode's controls on a screen of that size (y up), sized from its
    // shorter side so portrait and landscape both fit.
    static std::vector<Shape> Layout(int mode, float width, float height);
    static std::string_view LabelOf(Part part);

    // Presses in screen pixels; Press is false when it lands on no control.
    bool Press(long long pointer, Vector2 at, float screenWidth, float screenHeight);
    void Move(long long pointer, Vector2 at);
    void Release(long long pointer);
    void ReleaseAll();
    // The mouse over the screen: in tilt mode its place across sets the tilt, from the
    // left edge's full tilt left to the right edge's full right (held while a pedal is).
    void Hover(Vector2 at, float screenWidth);

    Axes axes() const;
    bool held(Part part) const;
    float wheelDegrees() const { return wheelDegrees_; } // clockwise, to the lock
    Vector2 knob() const { return knob_; }               // joystick, in the unit disc

    static constexpr float kWheelLock = 135;

private:
    struct Hold {
        long long pointer;
        Part part;
        PixelRect rect;
        float lastAngle; // of the pointer about the wheel's centre
    };
    void Steer(Hold& hold, Vector2 at);

    std::vector<Hold> holds_;
    float wheelDegrees_ = 0;
    Vector2 knob_;
    float tilt_ = 0;
};

} // namespace wt
