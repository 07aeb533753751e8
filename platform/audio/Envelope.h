#pragma once

#include <algorithm>

namespace wt {

// Attack, decay to a sustain level, and a release after the note's held length.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.05f;

    // Level t seconds after the note began, for a note held for `held` seconds.
    float At(float t, float held) const {
        if (t < 0) return 0;
        if (t >= held) {
            const float after = t - held;
            return after >= release ? 0.0f : Held(held) * (1.0f - after / release);
        }
        return Held(t);
    }
    // Seconds the note sounds in all.
    float Span(float held) const { return held + release; }

private:
    float Held(float t) const {
        if (t < attack) return t / attack;
        const float d = t - attack;
        return d < decay ? 1.0f - (1.0f - sustain) * (d / decay) : sustain;
    }
};

} // namespace wt
