#pragma once

#include <cmath>
#include <numbers>

#include "PcmClip.h"

namespace wt {

// A two-pole ringing filter: struck by a click or a burst, it rings at its
// frequency and dies away, the body of a thump, a tick, a chime or a shutter.
// Scaled so that a unit impulse rings at about unit amplitude.
class Resonator {
public:
    Resonator(double frequencyHz, double decaySeconds) {
        const double r = std::exp(-1.0 / (decaySeconds * PcmClip::kRate));
        const double w = 2.0 * std::numbers::pi * frequencyHz / PcmClip::kRate;
        gain_ = static_cast<float>(std::sin(w));
        a1_ = static_cast<float>(2.0 * r * std::cos(w));
        a2_ = static_cast<float>(-r * r);
    }

    float Process(float x) {
        const float y = gain_ * x + a1_ * y1_ + a2_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    float gain_ = 1, a1_ = 0, a2_ = 0;
    float y1_ = 0, y2_ = 0;
};

} // namespace wt
