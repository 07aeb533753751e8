#pragma once

#include <cmath>
#include <numbers>

#include "PcmClip.h"

namespace wt {

// A one-pole low-pass; the difference from its input is the matching high-pass.
class OnePole {
public:
    explicit OnePole(double cutoffHz) { SetCutoff(cutoffHz); }

    void SetCutoff(double cutoffHz) {
        coefficient_ = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / PcmClip::kRate));
    }
    float LowPass(float x) { return state_ += coefficient_ * (x - state_); }
    float HighPass(float x) { return x - LowPass(x); }

private:
    float coefficient_ = 1;
    float state_ = 0;
};

} // namespace wt
