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
    // masterPaused: the listener's pause.
    void Follow(AudioSource& source, bool masterPaused, ClipLibrary& clips, VoiceMixer& mixer);
    void Release(VoiceMixer& mixer);

private:
    struct Shot {
        std::string name;
        std::uint64_t serial;
        VoiceMixer::VoiceId voice;
    };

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
