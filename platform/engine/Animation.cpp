/*
 * Plays clips by name on a game object. Play and CrossFade find the clip through source_ and hand
 * it to player_, which holds the play state; LateUpdate then moves that player on once a frame.
 * OnEnable starts the default clip only when nothing is playing already.
 */
#include "Animation.h"

#include "Debug.h"
#include "GameObject.h"
#include "Time.h"

namespace wt {

void Animation::Describe(TypeBuilder<Animation>& t) {
    t.Field("clips", &Animation::clips);
    t.Field("library", &Animation::library);
    t.Field("clip", &Animation::clip);
    t.Field("playAutomatically", &Animation::playAutomatically);
    t.Field("speed", &Animation::speed);
    t.Field("crossFade", &Animation::crossFade);
    t.Method("Play", &Animation::Play);
    t.Method("Stop", &Animation::Stop);
    t.Check(&Animation::CheckContent);
}

bool Animation::Play(const std::string& name) { return CrossFade(name, crossFade); }

bool Animation::CrossFade(const std::string& name, float seconds) {
    const std::string& wanted = name.empty() ? clip : name;
    std::shared_ptr<const AnimationClip> found =
        source_.Find(clips, library, wanted, "Animation on '" + gameObject().name() + "'");
    if (!found) {
        Debug::LogWarning("Animation on '" + gameObject().name() + "' has no clip '" + wanted +
                          "'; list it in the component's clips or in its clip library");
        return false;
    }
    // Done before found is moved from below. The name wanted may refer to clip itself, so it is
    // not read after this.
    clip = found->name;
    // With nothing playing there is no motion to blend from, so the fade is dropped.
    player_.Play(gameObject(), std::move(found), isPlaying() ? seconds : 0.0f);
    return true;
}

void Animation::Stop() { player_.Stop(); }

void Animation::CheckContent() { source_.Check(clips, library, gameObject()); }

void Animation::OnEnable() {
    if (!isPlaying() && playAutomatically && !clip.empty()) Play(clip);
}

void Animation::LateUpdate() {
    const AnimationClip* c = player_.clip();
    // A clip started this frame waits for the next one, so its opening is not skipped.
    if (!c || !isPlaying() || Time::frameCount() == player_.startFrame()) return;
    const double dt = c->unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    player_.Advance(dt * speed * ClipPlayer::Rate(*c, groundSpeed), *this);
}

} // namespace wt
