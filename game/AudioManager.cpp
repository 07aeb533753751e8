/*
 * Plays music on one source and short effects on another, for the single manager that Awake
 * registers as the instance. Gameplay music goes round the clip list: PlayMusicClip steps the
 * index, starts that clip, drops its loaded data and loads the one after it, so one clip is
 * prepared ahead. Menu and gameplay music both start through PlayMusic, while the effects differ
 * only in whether a busy source makes them skip.
 */
#include "AudioManager.h"

#include <algorithm>

#include "engine/AudioMixer.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace wt {

void AudioManager::Describe(TypeBuilder<AudioManager>& t) {
    t.Field("audioSourceShorts", &AudioManager::audioSourceShorts);
    t.Field("musicAudioSource", &AudioManager::musicAudioSource);
    t.Field("hornClip", &AudioManager::hornClip);
    t.Field("engineStart", &AudioManager::engineStart);
    t.Field("checkPoint", &AudioManager::checkPoint);
    t.Field("coinCollect", &AudioManager::coinCollect);
    t.Field("buttonClick", &AudioManager::buttonClick);
    t.Field("menuMusic", &AudioManager::menuMusic);
    t.Field("musicClips", &AudioManager::musicClips);
    t.Method("PlayMenuMusic", &AudioManager::PlayMenuMusic);
    t.Method("PlayMusicClip", &AudioManager::PlayMusicClip);
    t.Method("StopMusic", &AudioManager::StopMusic);
    t.Method("FadeInAudio", &AudioManager::FadeInAudio);
    t.Method("Play_EngineStart", &AudioManager::Play_EngineStart);
    t.Method("Play_HornClip", &AudioManager::Play_HornClip);
    t.Method("Play_CheckPoint", &AudioManager::Play_CheckPoint);
    t.Method("Play_CoinCollect", &AudioManager::Play_CoinCollect);
    t.Method("PlayButtonClick", &AudioManager::PlayButtonClick);
}

void AudioManager::Awake() {
    // A second manager, from a reload of a scene that holds one, stays an unused object.
    if (instance) return;
    // Claimed before anything else, so a manager that wakes later finds it set and returns without
    // loading audio or outliving its scene.
    instance = this;
    SceneManager::DontDestroyOnLoad(&gameObject());
    AudioMixer::Current().LoadAudioData(menuMusic);
    LoadNextMusicClip();
}

// The music the next level plays is made while this one runs, so the level's first frame waits for none.
void AudioManager::LoadNextMusicClip() {
    if (musicClips.empty()) return;
    // The same step PlayMusicClip will take, without moving the index. With three clips, -1 gives
    // 0, 0 gives 1, and 2 wraps to 0.
    const int next = musicClipID + 1 < static_cast<int>(musicClips.size()) ? musicClipID + 1 : 0;
    AudioMixer::Current().LoadAudioData(musicClips[next]);
}

void AudioManager::PlayMusic(const AudioClip& clip, float volume) {
    if (!musicAudioSource) return;
    // Set on every start because FadeMusic may have left the source at another level; otherwise a
    // clip after a fade would play at 0.5 instead of its own volume.
    musicAudioSource->volume = volume;
    musicAudioSource->clip = clip;
    if (musicAudioSource->isPlaying()) musicAudioSource->Stop();
    musicAudioSource->Play();
}

void AudioManager::PlayMenuMusic() { PlayMusic(menuMusic, kMenuMusicVolume); }

void AudioManager::PlayMusicClip() {
    if (musicClips.empty()) {
        Debug::LogError("AudioManager: no gameplay music clips");
        return;
    }
    const int last = static_cast<int>(musicClips.size()) - 1;
    // The index starts at -1, so the first call plays clip 0; after the last clip it returns to 0.
    musicClipID = musicClipID < last ? musicClipID + 1 : 0;
    PlayMusic(musicClips[musicClipID], kGameplayMusicVolume);
    AudioMixer::Current().UnloadAudioData(musicClips[musicClipID]); // the source has it now
    // Must follow the unload: with a single clip the next one is the same clip, and the other
    // order would throw away the data just loaded.
    LoadNextMusicClip();
}

void AudioManager::StopMusic() {
    if (musicAudioSource && musicAudioSource->isPlaying()) musicAudioSource->Stop();
}

void AudioManager::FadeInAudio(float duration) { StartCoroutine(FadeMusic(duration)); }

// Moves from whatever the volume is now to kFadeTargetVolume, so it can also lower it. From 0.1,
// halfway through gives 0.1 + 0.5 * 0.4 = 0.3.
Sequence AudioManager::FadeMusic(float duration) {
    if (!musicAudioSource) co_return;
    const float start = musicAudioSource->volume;
    const double t0 = Time::time();
    const double end = t0 + duration;
    while (Time::time() < end) {
        const double k = std::clamp((Time::time() - t0) / duration, 0.0, 1.0);
        // The source is tested again on each pass because it may have gone while the coroutine was
        // waiting for the next frame.
        if (musicAudioSource) musicAudioSource->volume = static_cast<float>(start + k * (kFadeTargetVolume - start));
        co_await NextFrame();
    }
    if (musicAudioSource) musicAudioSource->volume = kFadeTargetVolume;
}

void AudioManager::PlayShortUnlessBusy(const AudioClip& clip) {
    // Skipped, not queued: a second engine start or horn over the first would only blur it.
    if (audioSourceShorts && !audioSourceShorts->isPlaying()) audioSourceShorts->PlayOneShot(clip);
}

// No busy check here: checkpoint, coin and button sounds are sent to the source even while it is
// playing.
void AudioManager::PlayShort(const AudioClip& clip) {
    if (audioSourceShorts) audioSourceShorts->PlayOneShot(clip);
}

void AudioManager::Play_EngineStart() { PlayShortUnlessBusy(engineStart); }
void AudioManager::Play_HornClip() { PlayShortUnlessBusy(hornClip); }
void AudioManager::Play_CheckPoint() { PlayShort(checkPoint); }
void AudioManager::Play_CoinCollect() { PlayShort(coinCollect); }
void AudioManager::PlayButtonClick() { PlayShort(buttonClick); }

} // namespace wt
