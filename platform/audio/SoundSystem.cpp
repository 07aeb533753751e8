#include "SoundSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Time.h"

namespace wt {

SoundSystem::SoundSystem(bool useDevice) {
    clips_.PrefetchEffects();
    if (useDevice && !output_.Open(mixer_))
        Debug::LogWarning("Sound: no audio device, playing silently (" + output_.error() + ")");
}

void SoundSystem::Render() {
    // Current() would add a system while the engine walks its list; no model yet means nothing plays.
    AudioMixer* model = Engine::current().GetSystem<AudioMixer>();
    if (!output_.isOpen()) AdvanceSilently();
    if (model) HoldClips(*model);
    const std::size_t sources = model ? Match(*model) : 0;
    AudioOutput::Lock lock(output_);
    Follow(model, sources);
}

void SoundSystem::AdvanceSilently() {
    pendingFrames_ += Time::unscaledDeltaTime() * PcmClip::kRate;
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    mixer_.Advance(static_cast<std::size_t>(whole));
}

// A source's clip, and what the game loaded ahead, is made on a worker as soon as it is known.
void SoundSystem::HoldClips(const AudioMixer& model) {
    for (AudioSource* source : model.sources())
        if (!source->clip.empty()) held_.push_back(source->clip.name);
    for (const std::string& name : model.loadedAudioData()) held_.push_back(name);
    clips_.Hold(held_);
    held_.clear();
}

// Synthesising a clip takes milliseconds; it must not happen while the audio thread waits.
std::size_t SoundSystem::Match(AudioMixer& model) {
    std::size_t placed = 0;
    for (AudioSource* source : model.sources()) FollowerAt(placed++, *source).Prepare(*source, clips_);
    return placed;
}

void SoundSystem::Follow(AudioMixer* model, std::size_t sources) {
    for (std::size_t i = 0; i < sources; ++i)
        followers_[i].Follow(*model->sources()[i], model->paused(), clips_, mixer_);
    for (std::size_t i = sources; i < followers_.size(); ++i) followers_[i].Release(mixer_);
    followers_.erase(followers_.begin() + static_cast<std::ptrdiff_t>(sources), followers_.end());
}

// Followers are kept in the order of the sources, so the search for a source's follower
// starts at its own place and, frame after frame, ends there.
SourceFollower& SoundSystem::FollowerAt(std::size_t place, AudioSource& source) {
    const auto at = followers_.begin() + static_cast<std::ptrdiff_t>(place);
    auto it = std::find_if(at, followers_.end(), [&source](const SourceFollower& f) { return f.Follows(source); });
    if (it == followers_.end())
        followers_.insert(at, SourceFollower(source));
    else
        std::rotate(at, it, it + 1);
    return followers_[place];
}

void SoundSystem::Mix(float* stereo, std::size_t frames) {
    AudioOutput::Lock lock(output_);
    mixer_.Render(stereo, frames);
}

std::size_t SoundSystem::voiceCount() const {
    AudioOutput::Lock lock(output_);
    return mixer_.voiceCount();
}

std::vector<float> SoundSystem::Mix(std::size_t frames) {
    std::vector<float> out(frames * VoiceMixer::kChannels);
    Mix(out.data(), frames);
    return out;
}

} // namespace wt
