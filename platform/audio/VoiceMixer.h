#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "PcmClip.h"

namespace wt {

// Sums the clips that are sounding into interleaved stereo at the clip rate.
// Gain changes, pauses and ends ramp over kRampFrames so that none of them clicks;
// a voice starts at its gain at once, as the clips begin from silence themselves.
// Not thread-safe: the owner serialises calls (SoundSystem locks the device).
class VoiceMixer {
public:
    using VoiceId = std::uint64_t;
    static constexpr std::size_t kRampFrames = 240; // 5 ms
    static constexpr int kChannels = 2;

    struct Settings {
        float gain = 1;
        float pitch = 1; // playback rate
        bool loop = false;
        bool held = false; // paused: silent, holding its place
    };

    // Starts a voice `offsetSeconds` into the clip.
    VoiceId Start(std::shared_ptr<const PcmClip> clip, const Settings& settings, double offsetSeconds = 0);
    void Change(VoiceId id, const Settings& settings);
    // Fades the voice out and forgets it.
    void End(VoiceId id);
    std::size_t voiceCount() const { return voices_.size(); }

    // Writes the next frames of the mix over the buffer, clamped to -1..1.
    void Render(float* stereo, std::size_t frames);
    // Moves every voice on as Render would, without making samples (no one is listening).
    void Advance(std::size_t frames);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const PcmClip> clip;
        Settings settings;
        double cursor = 0; // in clip frames
        float level = 0;   // the gain reached so far on the way to the target
        bool ending = false;
        bool finished = false;
    };

    float Target(const Voice& v) const { return v.ending || v.settings.held ? 0.0f : v.settings.gain; }
    void RenderVoice(Voice& v, float* stereo, std::size_t frames);
    void AdvanceVoice(Voice& v, std::size_t frames);
    bool Step(Voice& v); // moves the cursor one output frame; false at the clip's end
    Voice* Find(VoiceId id);
    void DropFinished();

    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
};

} // namespace wt
