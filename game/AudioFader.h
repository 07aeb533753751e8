#pragma once

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Plays the sound of its own object, holds it for timeTostart seconds and fades it out.
class AudioFader : public Component {
public:
    float timeTostart = 5;

    static constexpr float kFirstFadeDuration = 2;

    static void Describe(TypeBuilder<AudioFader>& t);

    void FadeOut(float duration);
    void FadeIn(float duration);

    void Start() override;

private:
    Sequence Fade(float from, float to, float duration);

    Ref<AudioSource> audioSource;
    float volume = 0;
};

} // namespace wt
