#include "Oscillator.h"

#include <cmath>
#include <numbers>

#include "PcmClip.h"

namespace wt {

Oscillator::Oscillator(Wave wave, double frequencyHz, double pulseWidth) : wave_(wave), width_(pulseWidth) {
    SetFrequency(frequencyHz);
}

void Oscillator::SetFrequency(double frequencyHz) { step_ = frequencyHz / PcmClip::kRate; }

// Smooths the jump of a saw or pulse edge over one sample either side.
double Oscillator::Blep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0;
}

float Oscillator::Next() {
    double value = 0;
    switch (wave_) {
    case Wave::Sine: value = std::sin(2.0 * std::numbers::pi * phase_); break;
    case Wave::Triangle: value = phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_; break;
    case Wave::Saw: value = 2.0 * phase_ - 1.0 - Blep(phase_, step_); break;
    case Wave::Pulse: {
        value = phase_ < width_ ? 1.0 : -1.0;
        value += Blep(phase_, step_);
        double falling = phase_ - width_;
        if (falling < 0) falling += 1.0;
        value -= Blep(falling, step_);
        break;
    }
    }
    phase_ += step_;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return static_cast<float>(value);
}

double NoteHz(double midiNote) { return 440.0 * std::exp2((midiNote - 69.0) / 12.0); }

} // namespace wt
