#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "PcmClip.h"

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

    // A straight stretch of the envelope: its level at the start, the change per
    // frame, and the frames until the next corner.
    struct Segment {
        float level;
        float slope;
        std::size_t frames;
    };
    // The stretch from a frame on, for a note held for `held` seconds; music steps
    // along these instead of evaluating At every sample.
    Segment SegmentFrom(std::size_t frame, float held) const {
        float corners[] = {attack, attack + decay, held, held + release};
        std::sort(std::begin(corners), std::end(corners)); // a short note releases before it decays
        const float now = static_cast<float>(frame) / PcmClip::kRate;
        float next = corners[3] + 1.0f;
        for (float c : corners)
            if (c > now + 0.5f / PcmClip::kRate) {
                next = c;
                break;
            }
        const std::size_t frames = std::max<std::size_t>(1, FramesFor(next - now));
        const float level = At(now, held);
        const float end = At(now + static_cast<float>(frames) / PcmClip::kRate, held);
        return {level, (end - level) / static_cast<float>(frames), frames};
    }

private:
    float Held(float t) const {
        if (t < attack) return t / attack;
        const float d = t - attack;
        return d < decay ? 1.0f - (1.0f - sustain) * (d / decay) : sustain;
    }
};

} // namespace wt
