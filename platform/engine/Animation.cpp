#include "Animation.h"

#include "ClipCheck.h"
#include "ContentError.h"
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

std::shared_ptr<const AnimationClip> Animation::Find(const std::string& name) {
    for (const AnimationClip& c : clips)
        if (c.name == name) return std::make_shared<const AnimationClip>(c);
    if (!libraryRead_ && !library.empty()) {
        libraryRead_ = true;
        try {
            library_ = ClipLibrary::Load(library);
        } catch (const ContentError& e) {
            Debug::LogError(std::string("Animation on '") + gameObject().name() + "': " + e.what());
        }
    }
    return clip::FindIn(library_, name);
}

bool Animation::Play(const std::string& name) { return CrossFade(name, crossFade); }

bool Animation::CrossFade(const std::string& name, float seconds) {
    const std::string& wanted = name.empty() ? clip : name;
    std::shared_ptr<const AnimationClip> found = Find(wanted);
    if (!found) {
        Debug::LogWarning("Animation on '" + gameObject().name() + "' has no clip '" + wanted + "'");
        return false;
    }
    clip = found->name;
    player_.Play(gameObject(), std::move(found), isPlaying() ? seconds : 0.0f);
    return true;
}

void Animation::Stop() { player_.Stop(); }

void Animation::CheckContent() {
    if (!library.empty()) {
        library_ = ClipLibrary::Load(library);
        libraryRead_ = true;
    }
    for (const AnimationClip& c : clips) clip::Check(c, gameObject(), "");
    if (library_)
        for (const AnimationClip& c : *library_) clip::Check(c, gameObject(), library);
}

void Animation::OnEnable() {
    if (!isPlaying() && playAutomatically && !clip.empty()) Play(clip);
}

void Animation::Update() {
    const AnimationClip* c = player_.clip();
    if (!c || !isPlaying() || Time::frameCount() == player_.startFrame()) return;
    const double dt = c->unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    player_.Advance(dt * speed * ClipPlayer::Rate(*c, groundSpeed), *this);
}

} // namespace wt
