/*
 * Adds voices into one stereo buffer, each reading its clip at its own pitch and fading towards a
 * target level. Start, Change and End only add a voice or alter its state; Render and Advance move
 * voices on and then drop those that finished. Render works sample by sample, while Advance covers
 * a whole span in one calculation without producing sound.
 */
#include "VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {
constexpr float kRampStep = 1.0f / VoiceMixer::kRampFrames;

// Clamping to the target makes the level land on it exactly, which the tests against zero in
// RenderVoice rely on.
float Approach(float level, float target) {
    if (level < target) return std::min(level + kRampStep, target);
    return std::max(level - kRampStep, target);
}
} // namespace

VoiceMixer::VoiceId VoiceMixer::Start(std::shared_ptr<const PcmClip> clip, const Settings& settings,
                                      double offsetSeconds) {
    // An id is used up even when nothing starts, so the caller can still pass it to Change or End,
    // which ignore ids they cannot find.
    const VoiceId id = nextId_++;
    if (!clip || clip->frames() == 0) return id; // reads as ended at once
    Voice v{id, std::move(clip), settings};
    v.cursor = std::max(0.0, offsetSeconds) * PcmClip::kRate;
    // With a one-second clip, an offset of 2.5 seconds starts a loop at frame 24000 and a
    // non-looping voice not at all.
    if (v.settings.loop)
        v.cursor = std::fmod(v.cursor, static_cast<double>(v.clip->frames()));
    else if (v.cursor >= static_cast<double>(v.clip->frames()))
        return id;
    v.level = Target(v);
    voices_.push_back(std::move(v));
    return id;
}

void VoiceMixer::Change(VoiceId id, const Settings& settings) {
    if (Voice* v = Find(id)) v->settings = settings;
}

void VoiceMixer::End(VoiceId id) {
    if (Voice* v = Find(id)) v->ending = true;
}

VoiceMixer::Voice* VoiceMixer::Find(VoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void VoiceMixer::Render(float* stereo, std::size_t frames) {
    std::fill(stereo, stereo + frames * kChannels, 0.0f);
    for (Voice& v : voices_) RenderVoice(v, stereo, frames);
    for (std::size_t i = 0; i < frames * kChannels; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
    DropFinished();
}

void VoiceMixer::Advance(std::size_t frames) {
    for (Voice& v : voices_) AdvanceVoice(v, frames);
    DropFinished();
}

// Returns false once a non-looping voice runs out. In a loop of 100 frames, 99.5 plus a pitch of
// 1.5 wraps to 1.
bool VoiceMixer::Step(Voice& v) {
    const double length = static_cast<double>(v.clip->frames());
    v.cursor += std::max(0.0f, v.settings.pitch);
    if (v.cursor < length) return true;
    if (!v.settings.loop) return false;
    v.cursor = std::fmod(v.cursor, length);
    return true;
}

void VoiceMixer::RenderVoice(Voice& v, float* stereo, std::size_t frames) {
    const std::vector<float>& samples = v.clip->samples;
    const std::size_t length = samples.size();
    for (std::size_t i = 0; i < frames; ++i) {
        const float target = Target(v);
        if (v.level == 0 && target == 0) {
            // Silent: an ending voice is done, a held one keeps its place, a muted one plays on.
            if (v.ending) v.finished = true;
            if (v.ending || v.settings.held) return;
        }
        v.level = Approach(v.level, target);
        const std::size_t at = static_cast<std::size_t>(v.cursor);
        const float frac = static_cast<float>(v.cursor - static_cast<double>(at));
        // The last sample of a loop blends into the first; without a loop it blends with itself,
        // so the index stays in range.
        const std::size_t next = at + 1 < length ? at + 1 : (v.settings.loop ? 0 : at);
        const float sample = samples[at] + (samples[next] - samples[at]) * frac;
        stereo[i * kChannels] += sample * v.level;
        stereo[i * kChannels + 1] += sample * v.level;
        if (!Step(v)) {
            v.finished = true;
            return;
        }
    }
}

void VoiceMixer::AdvanceVoice(Voice& v, std::size_t frames) {
    const float target = Target(v);
    // Frames the fade still needs: going from 0.5 to 0 takes half of kRampFrames.
    const std::size_t ramp = static_cast<std::size_t>(std::ceil(std::abs(target - v.level) * kRampFrames));
    // A held voice moves only while it fades; an ending one is gone once it has.
    if (v.settings.held || v.ending) frames = std::min(frames, ramp);
    // A ramp of zero takes the first branch, so the division never sees it.
    v.level = frames >= ramp ? target : v.level + (target - v.level) * static_cast<float>(frames) / ramp;
    if (v.ending && v.level == 0) {
        v.finished = true;
        return;
    }
    const double length = static_cast<double>(v.clip->frames());
    v.cursor += static_cast<double>(frames) * std::max(0.0f, v.settings.pitch);
    if (v.cursor < length) return;
    if (v.settings.loop)
        v.cursor = std::fmod(v.cursor, length);
    else
        v.finished = true;
}

void VoiceMixer::DropFinished() {
    std::erase_if(voices_, [](const Voice& v) { return v.finished; });
}

} // namespace wt
