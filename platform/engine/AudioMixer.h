#pragma once

#include <string>
#include <vector>

#include "AudioClip.h"

#include "EngineSystem.h"
#include "UnitFloat.h"

namespace wt {

class AudioSource;

// The audio state of one engine: the master volume and pause the AudioListener
// exposes, the clock sources play by, and the sources that are enabled, for the
// backend to mix. The clock is game time with the paused stretches taken out.
class AudioMixer : public EngineSystem {
public:
    // The current engine's mixer, made on first use.
    static AudioMixer& Current();

    float volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = volume; }
    bool paused() const { return paused_; }
    void SetPaused(bool paused);
    double clock() const;

    const std::vector<AudioSource*>& sources() const { return sources_; }
    void Add(AudioSource& source);
    void Remove(AudioSource& source);

    // Clips the game will play soon: the backend makes their samples ahead and keeps them
    // until they are unloaded, so that playing one never waits for it. Loading twice keeps one.
    void LoadAudioData(const AudioClip& clip);
    void UnloadAudioData(const AudioClip& clip);
    const std::vector<std::string>& loadedAudioData() const { return loaded_; }

private:
    UnitFloat volume_ = 1;
    bool paused_ = false;
    double pausedAt_ = 0;    // game time the pause began
    double pausedTotal_ = 0; // game time spent paused before that
    std::vector<AudioSource*> sources_;
    std::vector<std::string> loaded_;
};

} // namespace wt
