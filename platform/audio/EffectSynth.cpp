/*
 * Builds each sound effect frame by frame, feeding oscillators, noise and single impulses through
 * filters and resonators and shaping the result with level curves. Every effect sizes its buffer
 * from its fixed length, fills it, and hands it to Finish, which sets the peak and silences the
 * end. All generators are local to the call, so effects share no state and can be made on
 * different threads at once.
 */
#include "EffectSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Envelope.h"
#include "Noise.h"
#include "OnePole.h"
#include "Oscillator.h"
#include "PcmClip.h"
#include "Resonator.h"

namespace wt {
namespace {

constexpr float kEffectPeak = 0.9f;
constexpr double kTailFade = 0.005;  // every clip ends on silence, so a cut never clicks
constexpr float kEngineCatch = 0.7f; // when the starter gives way to the running engine

float Seconds(std::size_t frame) { return static_cast<float>(frame) / PcmClip::kRate; }

// Normalises first, so the fade can only lower levels afterwards. Counting back from the end, the
// last sample is multiplied by 0 and earlier ones by steadily more; at 48 kHz the fade covers
// about 240 frames. The minimum keeps a shorter or empty buffer within bounds.
void Finish(std::vector<float>& samples) {
    NormalizePeak(samples, kEffectPeak);
    const std::size_t fade = std::min(samples.size(), FramesFor(kTailFade));
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

// The starter turning the engine over, bumped by each compression stroke.
float Starter(float t, Oscillator& motor, OnePole& tone, Noise& noise) {
    // The starter outlasts the catch by 0.05 s so that it overlaps the engine: its fade falls from
    // 1 at 0.65 s through 0.5 at 0.7 s to 0 at 0.75 s.
    if (t > kEngineCatch + 0.05f) return 0;
    motor.SetFrequency(95.0 + 25.0 * t);
    const float bump = std::sin(std::numbers::pi_v<float> * 7.0f * t);
    // Squaring makes every half wave positive, giving seven strokes a second, the first at its
    // height near 0.07 s.
    const float stroke = bump * bump;
    const float fade = std::clamp(std::min(t / 0.03f, (kEngineCatch + 0.05f - t) / 0.1f), 0.0f, 1.0f);
    return (tone.LowPass(motor.Next()) * (0.3f + 0.4f * stroke) + noise.Next() * 0.05f * stroke) * fade;
}

// Firing rate once the engine has caught: a flare of revs, then idle.
double FiringHz(float sinceCatch) {
    // The two curves meet at 0.3 s: the flare climbs from 14 to 14 + 34 = 48 Hz, and the idle
    // curve starts at 24 + 24 = 48 Hz before settling towards 24.
    if (sinceCatch < 0.3f) return 14.0 + 34.0 * std::pow(sinceCatch / 0.3, 0.7);
    return 24.0 + 24.0 * std::exp(-(sinceCatch - 0.3) / 0.15);
}

} // namespace

std::vector<float> EffectSynth::EngineStart() {
    std::vector<float> out(FramesFor(kEngineStartSeconds));
    Noise noise(11);
    Oscillator motor(Wave::Saw, 95);
    OnePole motorTone(700), exhaust(1400);
    Resonator thump(85, 0.03), bark(260, 0.012);
    double firePhase = 0;
    float burstLevel = 0;
    // The factor per frame that brings a burst down to 1/e, about 37 percent, in 6 ms.
    const float burstFall = std::exp(-1.0f / (0.006f * PcmClip::kRate));
    const float end = static_cast<float>(kEngineStartSeconds);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        float s = Starter(t, motor, motorTone, noise);
        if (t >= kEngineCatch) {
            // Adds up fractions of a firing: at 48 Hz and 48000 frames a second, one firing falls
            // due every 1000 frames.
            firePhase += FiringHz(t - kEngineCatch) / PcmClip::kRate;
            float impulse = 0;
            if (firePhase >= 1) {
                // Subtracting 1 instead of resetting to 0 carries the remainder over, so rounding
                // to whole frames does not slow the firing rate.
                firePhase -= 1;
                impulse = 1;
                burstLevel = 1;
            }
            burstLevel *= burstFall;
            const float burst = noise.Next() * burstLevel;
            // Fades the engine in over 0.05 s from the catch, and out over the last 0.3 s, from
            // 1.5 s to 1.8 s.
            const float level = std::min((t - kEngineCatch) / 0.05f, 1.0f) * std::clamp((end - t) / 0.3f, 0.0f, 1.0f);
            const float engine =
                0.8f * thump.Process(impulse + 0.05f * burst) + 0.4f * bark.Process(impulse) + 0.25f * burst;
            s += exhaust.LowPass(engine) * level;
        }
        out[i] = s;
    }
    Finish(out);
    return out;
}

std::vector<float> EffectSynth::Horn() {
    std::vector<float> out(FramesFor(kHornSeconds));
    // Two tones a major third apart, as a car's dual horn.
    Oscillator low(Wave::Pulse, NoteHz(66), 0.45), high(Wave::Pulse, NoteHz(70), 0.45);
    OnePole tone(2200);
    const Envelope env{0.012f, 0.05f, 0.9f, 0.06f};
    // Leaves room for the release inside the clip: 0.7 - 0.06 - 0.01 = 0.63 s held, silent from
    // 0.69 s.
    const float held = static_cast<float>(kHornSeconds) - env.release - 0.01f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // tanh bounds the summed tones between -1 and 1, rounding off their peaks and adding
        // harmonics that the low-pass then softens.
        const float raw = std::tanh(0.8f * (low.Next() + high.Next()));
        out[i] = tone.LowPass(raw) * env.At(Seconds(i), held);
    }
    Finish(out);
    return out;
}

std::vector<float> EffectSynth::Checkpoint() {
    std::vector<float> out(FramesFor(kCheckpointSeconds));
    // A rising major arpeggio of struck chimes, the last one ringing longest.
    constexpr int kNotes[] = {72, 76, 79, 84};
    constexpr float kStep = 0.07f;
    for (int n = 0; n < 4; ++n) {
        const double hz = NoteHz(kNotes[n]);
        const double ring = n == 3 ? 0.32 : 0.18;
        // The upper partials get shorter rings, so each chime starts bright and mellows: for the
        // first note 0.18, 0.09 and 0.054 s.
        Resonator body(hz, ring), overtone(2.0 * hz, ring * 0.5), shimmer(3.01 * hz, ring * 0.3);
        const std::size_t start = FramesFor(n * kStep);
        // Notes start at 0, 0.07, 0.14 and 0.21 s and each runs to the end of the buffer, so they
        // are added to one another rather than assigned.
        for (std::size_t i = start; i < out.size(); ++i) {
            // One unit impulse on the note's first frame sets the resonators ringing; after that
            // they get zeros and die away by themselves.
            const float strike = i == start ? 1.0f : 0.0f;
            out[i] += body.Process(strike) + 0.3f * overtone.Process(strike) + 0.12f * shimmer.Process(strike);
        }
    }
    Finish(out);
    return out;
}

std::vector<float> EffectSynth::Coin() {
    std::vector<float> out(FramesFor(kCoinSeconds));
    // The classic two-note blip: B5 then a long E6.
    constexpr float kSecond = 0.075f;
    Oscillator tone(Wave::Pulse, NoteHz(83), 0.5);
    OnePole soften(6000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        if (i == FramesFor(kSecond)) tone.SetFrequency(NoteHz(88));
        // Rises over 1 ms, holds full level through the first note, then decays from 1 at 0.075 s
        // to about 0.37 at 0.185 s.
        const float level = std::min(t / 0.001f, 1.0f) * (t < kSecond ? 1.0f : std::exp(-(t - kSecond) / 0.11f));
        out[i] = soften.LowPass(tone.Next()) * level;
    }
    Finish(out);
    return out;
}

std::vector<float> EffectSynth::ButtonClick() {
    std::vector<float> out(FramesFor(kButtonClickSeconds));
    Noise noise(5);
    Resonator tick(2000, 0.004), knock(450, 0.008);
    const std::size_t burst = FramesFor(0.0015);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Noise falling linearly to zero over 1.5 ms excites both resonators; what is heard after
        // that is their ringing alone.
        const float e = i < burst ? noise.Next() * (1.0f - static_cast<float>(i) / burst) : 0.0f;
        out[i] = 0.8f * tick.Process(e) + 0.5f * knock.Process(e);
    }
    Finish(out);
    return out;
}

std::vector<float> EffectSynth::CameraClick() {
    std::vector<float> out(FramesFor(kCameraClickSeconds));
    // Shutter open, a short whirr of the mechanism, shutter close.
    Noise noise(23);
    Resonator blade(3200, 0.004), body(1100, 0.012), box(300, 0.02);
    OnePole whirrTone(2000);
    const std::size_t clicks[] = {0, FramesFor(0.12)};
    const std::size_t burst = FramesFor(0.003);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        float e = 0;
        for (std::size_t c : clicks)
            if (i >= c && i < c + burst) e = noise.Next() * (1.0f - static_cast<float>(i - c) / burst);
        // The half sine is zero at 0.01 s and 0.11 s and highest at 0.06 s, so the whirr enters
        // and leaves between the clicks without a step.
        const float whirr = t > 0.01f && t < 0.11f ? whirrTone.HighPass(noise.Next()) * 0.06f *
                                                         std::sin(std::numbers::pi_v<float> * (t - 0.01f) / 0.1f)
                                                   : 0.0f;
        out[i] = blade.Process(e) + 0.7f * body.Process(e) + 0.5f * box.Process(e) + whirr;
    }
    Finish(out);
    return out;
}

// Blade slap at 18 passes a second over a low rumble and a turbine whine.
std::vector<float> EffectSynth::Helicopter() {
    constexpr double kBladeHz = 18;
    std::vector<float> out(FramesFor(kHelicopterSeconds));
    Noise noise(23);
    OnePole slapTone(900), rumbleTone(120);
    Oscillator whine(Wave::Triangle, 1850);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Position within the current blade pass, from 0 up to 1. Two seconds at 18 Hz hold
        // exactly 36 passes, so the clip ends where a new pass would begin.
        const double phase = std::fmod(Seconds(i) * kBladeHz, 1.0);
        const float slap = static_cast<float>(std::exp(-phase * 9.0)); // each blade passing
        // One noise value feeds both filters, so it must be drawn once per frame and not once per
        // use.
        const float n = noise.Next();
        out[i] = slapTone.LowPass(n) * slap * 1.6f + rumbleTone.LowPass(n) * 0.9f + whine.Next() * 0.04f;
    }
    Finish(out);
    return out;
}

} // namespace wt
