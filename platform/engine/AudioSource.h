#pragma once

#include <cstdint>
#include <vector>

#include "AudioClip.h"
#include "Component.h"
#include "TypeBuilder.h"
#include "UnitFloat.h"

namespace wt {

// A sound emitter. No sound is made here: the backend mixes what the sources say
// they are playing. A clip plays for its length on the audio clock (unscaled time
// less the master pause, so sound goes on while the game is paused) unless it
// loops; pitch is left to the backend.
// Disabling stops the source; playOnAwake plays the clip on every enable.
class AudioSource : public Component {
public:
    // A clip fired over the main one (a coin, a click), as the backend needs it.
    struct OneShot {
        AudioClip clip;
        float volumeScale;
        double startedAt;     // on this source's clock
        std::uint64_t serial; // tells apart one-shots started at the same moment
    };

    AudioClip clip;
    UnitFloat volume = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float pitch = 1;

    static void Describe(TypeBuilder<AudioSource>& t);

    // Plays the clip from its start; refused with a warning without a clip or while disabled.
    void Play();
    void Stop(); // the one-shots too
    void Pause();
    void UnPause();
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);

    // The clip or a one-shot is sounding (not while paused).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // The main clip (not a one-shot) is sounding.
    bool clipPlaying() const { return !paused_ && ClipSounding(); }
    // Counts Play calls, so a backend can tell a replay from a clip that goes on.
    std::uint64_t playCount() const { return playCount_; }
    // Seconds into the clip; 0 when it is not playing.
    double time() const;
    // What the listener hears: the source's volume under the master volume, 0 when muted.
    float effectiveVolume() const;
    const std::vector<OneShot>& activeOneShots();

    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr std::size_t kMaxOneShots = 8; // the backend's voices per source

    double Clock() const;
    bool ClipSounding() const;
    bool Sounding(const OneShot& s) const;
    bool CanPlay(const char* what) const;
    void DropFinishedOneShots();

    bool playing_ = false;
    std::uint64_t playCount_ = 0;
    std::uint64_t oneShotSerial_ = 0;
    bool paused_ = false;
    double startedAt_ = 0;
    double pausedAt_ = 0;    // mixer clock when the pause began
    double pausedTotal_ = 0; // mixer time spent paused
    std::vector<OneShot> oneShots_;
};

} // namespace wt
