/*
 * Fades the volume of the AudioSource on the same object through one coroutine, which serves both
 * the automatic fade-out begun in Start and the FadeOut and FadeIn calls.
 */
#include "AudioFader.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace wt {

void AudioFader::Describe(TypeBuilder<AudioFader>& t) {
    t.Field("timeTostart", &AudioFader::timeTostart);
    t.Method("FadeOut", &AudioFader::FadeOut);
    t.Method("FadeIn", &AudioFader::FadeIn);
}

void AudioFader::Start() {
    audioSource = GetComponent<AudioSource>();
    if (!audioSource) {
        Debug::LogError("AudioFader on '" + gameObject().name() + "' has no AudioSource beside it");
        return;
    }
    volume = audioSource->volume;
    audioSource->Play();
    StartCoroutine(Fade(volume, 0, kFirstFadeDuration));
}

void AudioFader::FadeOut(float duration) { StartCoroutine(Fade(volume, 0, duration)); }
void AudioFader::FadeIn(float duration) { StartCoroutine(Fade(0, 1, duration)); }

Sequence AudioFader::Fade(float from, float to, float duration) {
    // The hold comes before every fade, requested ones too: with the default of 5, FadeOut(2) ends
    // about 7 seconds after the call.
    co_await WaitForSeconds(timeTostart);
    const double t0 = Time::time();
    const double end = t0 + duration;
    while (Time::time() < end) {
        const double k = std::clamp((Time::time() - t0) / duration, 0.0, 1.0);
        if (audioSource) audioSource->volume = static_cast<float>(from + k * (to - from));
        co_await NextFrame();
    }
    // The loop ends just short of the target, so the exact value is set here. With a duration of 0
    // the loop body never runs, and neither does its division.
    if (audioSource) audioSource->volume = to;
}

} // namespace wt
