/*
 * Compares what one source reports each frame with the voices already started for it, then starts,
 * changes or ends voices until the two agree. Prepare comes first and fetches the clips the coming
 * Follow will start, using the same tests without changing any state. Follow then updates
 * one-shots and the clip independently. Release ends whatever is left, so the mixer can fade it
 * after the follower itself is destroyed.
 */
#include "SourceFollower.h"

#include <algorithm>

#include "ClipLibrary.h"
#include "engine/AudioSource.h"

namespace wt {
SourceFollower::SourceFollower(AudioSource& source) : source_(&source), life_(source.weak_from_this()) {}

bool SourceFollower::Follows(const AudioSource& source) const {
    // While the source lives no other object can have its address.
    return source_ == &source && !life_.expired();
}

void SourceFollower::Prepare(AudioSource& source, ClipLibrary& clips) const {
    if (ClipSounding(source) && ClipFresh(source)) clips.Get(source.clip.name);
    for (const AudioSource::OneShot& shot : source.activeOneShots())
        if (std::none_of(shots_.begin(), shots_.end(),
                         [&](const Shot& s) { return s.voice != 0 && s.serial == shot.serial; }))
            clips.Get(shot.clip.name);
}

void SourceFollower::Follow(AudioSource& source, bool masterPaused, ClipLibrary& clips, VoiceMixer& mixer) {
    FollowShots(source, masterPaused, clips, mixer);
    FollowClip(source, masterPaused, clips, mixer);
}

void SourceFollower::Release(VoiceMixer& mixer) {
    mixer.End(clipVoice_);
    for (const Shot& s : shots_) mixer.End(s.voice);
    shots_.clear();
    clipSounding_ = false;
}

// A paused source counts only if its clip was sounding at the last Follow: pausing keeps the voice
// and its place, while a source first met paused starts none.
bool SourceFollower::ClipSounding(const AudioSource& source) const {
    return !source.clip.empty() && (source.clipPlaying() || (source.isPaused() && clipSounding_));
}

// The play count catches a replay of the same clip, which the name alone would miss.
bool SourceFollower::ClipFresh(const AudioSource& source) const {
    return !clipSounding_ || source.clip.name != clipName_ || source.playCount() != playCount_;
}

void SourceFollower::FollowClip(AudioSource& source, bool masterPaused, ClipLibrary& clips, VoiceMixer& mixer) {
    const bool sounding = ClipSounding(source);
    if (!sounding && !clipSounding_) { // silent before and now: most sources, most frames
        playCount_ = source.playCount();
        return;
    }
    const double position = source.time();
    const VoiceMixer::Settings settings{source.effectiveVolume(), source.pitch, source.loop,
                                        source.isPaused() || masterPaused};
    if (sounding) {
        if (ClipFresh(source)) {
            // Ended before clipVoice_ is overwritten, since the id is the only handle to the old
            // voice; it fades out under the new one.
            mixer.End(clipVoice_);
            clipName_ = source.clip.name;
            clipVoice_ = mixer.Start(clips.Get(clipName_), settings, position);
        } else {
            mixer.Change(clipVoice_, settings);
        }
    } else if (clipSounding_) {
        mixer.End(clipVoice_);
    }
    // Updated last, because ClipFresh above compares against the values of the previous call.
    clipSounding_ = sounding;
    playCount_ = source.playCount();
}

void SourceFollower::FollowShots(AudioSource& source, bool masterPaused, ClipLibrary& clips, VoiceMixer& mixer) {
    const std::vector<AudioSource::OneShot>& active = source.activeOneShots();
    if (active.empty() && shots_.empty()) return;
    const float volume = source.effectiveVolume();
    const bool held = source.isPaused() || masterPaused;
    std::vector<Shot> kept;
    for (const AudioSource::OneShot& shot : active) {
        const VoiceMixer::Settings settings{volume * shot.volumeScale, source.pitch, false, held};
        auto known = std::find_if(shots_.begin(), shots_.end(),
                                  [&](const Shot& s) { return s.voice != 0 && s.serial == shot.serial; });
        if (known != shots_.end()) {
            mixer.Change(known->voice, settings);
            kept.push_back(*known);
            // Zero marks the voice as carried over, so the loop below leaves it sounding and no
            // later shot can claim it.
            known->voice = 0;
        } else {
            kept.push_back({shot.clip.name, shot.serial, mixer.Start(clips.Get(shot.clip.name), settings)});
        }
    }
    for (const Shot& s : shots_)
        if (s.voice != 0) mixer.End(s.voice);
    shots_ = std::move(kept);
}

} // namespace wt
