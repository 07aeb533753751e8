#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VoiceMixer.h"

namespace wt {

class AudioSource;
class ClipLibrary;
class Object;

// Turns what one AudioSource says it is playing into mixer voices: a voice for
// its clip, started again whenever the clip is played again, and one for each
// one-shot. The source is the truth: whatever it stops sounding fades out.
class SourceFollower {
public:
    explicit SourceFollower(AudioSource& source);

    // The same live source (a new one at a freed address is not).
    bool Follows(const AudioSource& source) const;
    // Synthesises what the next Follow will start, so that it is ready before the audio thread
    // is held: a clip played afresh, a one-shot not yet heard. What already sounds needs nothing.
    void Prepare(AudioSource& source, ClipLibrary& clips) const;
    // masterPaused: the listener's pause.
    void Follow(AudioSource& source, bool masterPaused, ClipLibrary& clips, VoiceMixer& mixer);
    void Release(VoiceMixer& mixer);

private:
    struct Shot {
        std::string name;
        std::uint64_t serial;
        VoiceMixer::VoiceId voice;
    };

    bool ClipSounding(const AudioSource& source) const;
    bool ClipFresh(const AudioSource& source) const;
    void FollowClip(AudioSource& source, bool masterPaused, ClipLibrary& clips, VoiceMixer& mixer);
    void FollowShots(AudioSource& source, bool masterPaused, ClipLibrary& clips, VoiceMixer& mixer);

    const AudioSource* source_;
    std::weak_ptr<Object> life_;
    std::string clipName_;
    bool clipSounding_ = false;
    std::uint64_t playCount_ = 0; // the source's Play count at the last call
    VoiceMixer::VoiceId clipVoice_ = 0;
    std::vector<Shot> shots_;
};

} // namespace wt
