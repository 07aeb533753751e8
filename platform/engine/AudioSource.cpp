/*
 * Plays one main clip plus overlapping one-shots by bookkeeping alone: each stores its start time,
 * and whether it still sounds is worked out from the clock when asked. The source's clock is the
 * mixer's clock minus the source's own paused time, so either pause freezes all positions.
 * Enabling registers the source with the mixer, and disabling stops it and takes it out again.
 */
#include "AudioSource.h"

#include <algorithm>
#include <cmath>

#include "AudioListener.h"
#include "AudioMixer.h"
#include "Debug.h"
#include "GameObject.h"

namespace wt {
namespace {
// The scheduler's allowance for summed frame times: a 1 s clip at 60 Hz ends on frame 60.
constexpr double kTimeSlack = 1e-7;
} // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip);
    t.Field("volume", &AudioSource::volume);
    t.Field("loop", &AudioSource::loop);
    t.Field("playOnAwake", &AudioSource::playOnAwake);
    t.Field("mute", &AudioSource::mute);
    t.Field("pitch", &AudioSource::pitch);
    t.Method("Play", &AudioSource::Play);
    t.Method("Stop", &AudioSource::Stop);
    t.Method("Pause", &AudioSource::Pause);
    t.Method("UnPause", &AudioSource::UnPause);
}

double AudioSource::Clock() const { return (paused_ ? pausedAt_ : AudioMixer::Current().clock()) - pausedTotal_; }

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(std::string("AudioSource on '") + gameObject().name() + "' can't " + what +
                      " while it is disabled; enable the component and activate its object first");
    return false;
}

// Restarts the clip from its beginning if it is already playing, and counts each start. UnPause
// comes first, since a source still paused would keep its clock frozen and the new clip would not
// move.
void AudioSource::Play() {
    if (!CanPlay("play")) return;
    if (clip.empty()) {
        Debug::LogWarning("AudioSource on '" + gameObject().name() + "' has no clip to play; set its clip field");
        return;
    }
    UnPause();
    playing_ = true;
    ++playCount_;
    startedAt_ = Clock();
}

void AudioSource::Stop() {
    UnPause();
    playing_ = false;
    oneShots_.clear();
}

// Does nothing when no sound is running, so a silent source never becomes paused.
void AudioSource::Pause() {
    if (paused_ || !isPlaying()) return;
    pausedAt_ = AudioMixer::Current().clock();
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    pausedTotal_ += AudioMixer::Current().clock() - pausedAt_;
    paused_ = false;
}

// On a paused source this also resumes the main clip and earlier one-shots, as they share one
// clock.
void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!CanPlay("play a one-shot") || oneShot.empty()) return;
    UnPause();
    DropFinishedOneShots();
    if (oneShots_.size() >= kMaxOneShots) oneShots_.erase(oneShots_.begin()); // the oldest gives way
    oneShots_.push_back({oneShot, UnitFloat(volumeScale), Clock(), ++oneShotSerial_});
}

// playing_ stays true after a clip runs out; the time test is what ends it. With a 1 s clip,
// 0.99999995 s elapsed plus the slack passes 1, so it counts as finished.
bool AudioSource::ClipSounding() const { return playing_ && (loop || Clock() - startedAt_ + kTimeSlack < clip.length); }

bool AudioSource::Sounding(const OneShot& s) const { return Clock() - s.startedAt + kTimeSlack < s.clip.length; }

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    return ClipSounding() ||
           std::any_of(oneShots_.begin(), oneShots_.end(), [this](const OneShot& s) { return Sounding(s); });
}

// Keeps its value while the source is paused, although isPlaying() is then false. A looping 1 s
// clip started 2.5 s ago gives 0.5.
double AudioSource::time() const {
    if (!ClipSounding()) return 0;
    const double t = Clock() - startedAt_;
    return loop && clip.length > 0 ? std::fmod(t, clip.length) : t;
}

float AudioSource::effectiveVolume() const { return mute ? 0.0f : volume * AudioListener::volume(); }

void AudioSource::DropFinishedOneShots() {
    std::erase_if(oneShots_, [this](const OneShot& s) { return !Sounding(s); });
}

const std::vector<AudioSource::OneShot>& AudioSource::activeOneShots() {
    DropFinishedOneShots();
    return oneShots_;
}

void AudioSource::OnEnable() {
    AudioMixer::Current().Add(*this);
    // Applies on every enable, not just the first. The clip test avoids the warning Play logs for
    // an empty clip.
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioMixer::Current().Remove(*this);
}

} // namespace wt
