#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "AudioOutput.h"
#include "ClipLibrary.h"
#include "SourceFollower.h"
#include "VoiceMixer.h"
#include "engine/EngineSystem.h"

namespace wt {

class AudioMixer;

// The sound backend: once a frame it reads what the live AudioSources play and
// mixes it to the audio device. Without a device (headless, or none to open) it
// stays silent and moves the mix on by each frame's real time, as if it were heard,
// so Mix still tells what a player would hear now.
class SoundSystem : public EngineSystem {
public:
    // useDevice false never touches SDL; true falls back to silence, with one
    // warning, when no device opens.
    explicit SoundSystem(bool useDevice);

    void Render() override;

    // Takes the next frames of the mix (interleaved stereo): what would be heard.
    void Mix(float* stereo, std::size_t frames);
    std::vector<float> Mix(std::size_t frames);

    bool hasDevice() const { return output_.isOpen(); }
    ClipLibrary& clips() { return clips_; }
    std::size_t voiceCount() const;

private:
    void AdvanceSilently();
    void HoldClips(const AudioMixer& model);
    // Puts a follower at each source's place; returns how many sources there are.
    std::size_t Match(AudioMixer& model);
    void Follow(AudioMixer* model, std::size_t sources);
    // The follower of source, moved to place; a new one when it had none.
    SourceFollower& FollowerAt(std::size_t place, AudioSource& source);

    ClipLibrary clips_;
    std::vector<std::string_view> held_; // only within HoldClips
    VoiceMixer mixer_;
    std::vector<SourceFollower> followers_;
    double pendingFrames_ = 0; // the fraction of a frame not yet moved on
    AudioOutput output_;       // last: the audio thread stops before the mixer goes
};

} // namespace wt
