#pragma once

namespace wt {

// A driver's feel for where the front wheels are from how long a steering key has been
// held: a tap turns them a little at once, holding turns them on to full lock, letting
// go brings them back to the middle quickly. Steering is holding a key while the wheels
// are short of where they should be.
class WheelFeel {
public:
    static constexpr float kTap = 0.12f;           // share of lock a tap gives at once
    static constexpr double kRampSeconds = 0.35;   // from there to full lock
    static constexpr double kReturnSeconds = 0.14; // full lock back to the middle
    static constexpr float kSlack = 0.04f;         // how near is near enough

    // The key held for the last dt seconds: -1 Left, 0 none, 1 Right.
    void Step(int key, double dt);
    // The key to hold now for the wheels to come to `wanted` (-1..1).
    int KeyFor(float wanted) const;
    float position() const { return position_; }
    void Centre() { position_ = 0; }

private:
    float position_ = 0;
};

} // namespace wt
