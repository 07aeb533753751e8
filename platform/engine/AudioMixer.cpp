/*
 * Holds one engine's master volume, pause state, enabled sources and preloaded clip names, and
 * derives from unscaled time a clock that stands still while paused.
 */
#include "AudioMixer.h"

#include <algorithm>
#include <memory>

#include "Engine.h"
#include "Time.h"

namespace wt {

AudioMixer& AudioMixer::Current() {
    Engine& engine = Engine::current();
    if (auto* mixer = engine.GetSystem<AudioMixer>()) return *mixer;
    auto mixer = std::make_shared<AudioMixer>();
    engine.AddSystem(mixer);
    return *mixer;
}

void AudioMixer::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused)
        pausedAt_ = Time::unscaledTime();
    else
        pausedTotal_ += Time::unscaledTime() - pausedAt_;
}

// Paused at 10 and resumed at 14, it reads 10 throughout the pause and 16 at time 20. It never
// jumps on resuming, so start times taken from it stay valid.
double AudioMixer::clock() const { return (paused_ ? pausedAt_ : Time::unscaledTime()) - pausedTotal_; }

void AudioMixer::Add(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioMixer::Remove(AudioSource& source) { std::erase(sources_, &source); }

void AudioMixer::LoadAudioData(const AudioClip& clip) {
    if (!clip.empty() && std::find(loaded_.begin(), loaded_.end(), clip.name) == loaded_.end())
        loaded_.push_back(clip.name);
}

void AudioMixer::UnloadAudioData(const AudioClip& clip) { std::erase(loaded_, clip.name); }

} // namespace wt
