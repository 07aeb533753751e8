#pragma once

#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The game's one music and effect player. The first one created becomes the
// instance and survives scene loads, so music and effects come from the same two
// sources for the whole run.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> instance;

    Ref<AudioSource> audioSourceShorts;
    Ref<AudioSource> musicAudioSource;
    AudioClip hornClip;
    AudioClip engineStart;
    AudioClip checkPoint;
    AudioClip coinCollect;
    AudioClip buttonClick;
    AudioClip menuMusic;
    std::vector<AudioClip> musicClips;

    static constexpr float kMenuMusicVolume = 0.15f;
    static constexpr float kGameplayMusicVolume = 0.1f;
    static constexpr float kFadeTargetVolume = 0.5f;

    static void Describe(TypeBuilder<AudioManager>& t);

    void PlayMenuMusic();
    void PlayMusicClip();
    void StopMusic();
    void FadeInAudio(float duration);
    void Play_EngineStart();
    void Play_HornClip();
    void Play_CheckPoint();
    void Play_CoinCollect();
    void PlayButtonClick();

    void Awake() override;

private:
    void PlayMusic(const AudioClip& clip, float volume);
    void LoadNextMusicClip();
    void PlayShortUnlessBusy(const AudioClip& clip);
    void PlayShort(const AudioClip& clip);
    Sequence FadeMusic(float duration);

    int musicClipID = -1;
};

} // namespace wt
