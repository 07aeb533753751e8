#pragma once

namespace wt {

enum class Wave { Sine, Triangle, Saw, Pulse };

// A band-limited (polyBLEP) tone generator at the clip rate. Inline, with one
// call per wave, because it runs once a sample for every note of the music.
class Oscillator {
public:
    Oscillator(Wave wave, double frequencyHz, double pulseWidth = 0.5)
        : wave_(wave), width_(static_cast<float>(pulseWidth)) {
        SetFrequency(frequencyHz);
    }

    void SetFrequency(double frequencyHz);
    Wave wave() const { return wave_; }

    float Next() {
        switch (wave_) {
        case Wave::Sine: return Next<Wave::Sine>();
        case Wave::Triangle: return Next<Wave::Triangle>();
        case Wave::Saw: return Next<Wave::Saw>();
        case Wave::Pulse: return Next<Wave::Pulse>();
        }
        return 0;
    }

    template <Wave W>
    float Next() {
        const float value = Value<W>();
        phase_ += step_;
        if (phase_ >= 1.0f) phase_ -= 1.0f;
        return value;
    }

private:
    template <Wave W>
    float Value() const {
        if constexpr (W == Wave::Sine) return Sine();
        if constexpr (W == Wave::Triangle) return phase_ < 0.5f ? 4.0f * phase_ - 1.0f : 3.0f - 4.0f * phase_;
        if constexpr (W == Wave::Saw) return 2.0f * phase_ - 1.0f - Blep(phase_);
        if constexpr (W == Wave::Pulse) {
            const float falling = phase_ < width_ ? phase_ - width_ + 1.0f : phase_ - width_;
            return (phase_ < width_ ? 1.0f : -1.0f) + Blep(phase_) - Blep(falling);
        }
    }
    float Sine() const;
    // Smooths the jump of a saw or pulse edge over one sample either side.
    float Blep(float phase) const {
        if (phase < step_) {
            const float t = phase / step_;
            return t + t - t * t - 1.0f;
        }
        if (phase > 1.0f - step_) {
            const float t = (phase - 1.0f) / step_;
            return t * t + t + t + 1.0f;
        }
        return 0;
    }

    Wave wave_;
    float phase_ = 0;
    float step_ = 0;
    float width_;
};

// Equal-tempered frequency of a MIDI note number (69 is A 440 Hz).
double NoteHz(double midiNote);

} // namespace wt
