#pragma once

#include <vector>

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

private:
    UnitFloat volume_ = 1;
    bool paused_ = false;
    double pausedAt_ = 0;    // game time the pause began
    double pausedTotal_ = 0; // game time spent paused before that
    std::vector<AudioSource*> sources_;
};

} // namespace wt
