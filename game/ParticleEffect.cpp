/*
 * Moves an object's children outward from a pose recorded in Awake and shrinks them as time
 * passes. Each frame is worked out from that pose and elapsed_, not from the frame before, and
 * Rest puts the pose back. Children and sparks_ are matched by index, so the children must keep
 * the order they had in Awake.
 */
#include "ParticleEffect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace wt {

void ParticleEffect::Describe(TypeBuilder<ParticleEffect>& t) {
    t.Field("duration", &ParticleEffect::duration);
    t.Field("spread", &ParticleEffect::spread);
    t.Field("playOnAwake", &ParticleEffect::playOnAwake);
    t.Method("Play", &ParticleEffect::Play);
    t.Method("Stop", &ParticleEffect::Stop);
}

void ParticleEffect::Awake() {
    for (const auto& child : gameObject().children())
        sparks_.push_back({child->transform().localPosition(), child->transform().localScale()});
    Rest();
    if (playOnAwake) Play();
}

void ParticleEffect::Play() {
    Rest(); // a burst over a running one starts it again
    playing_ = true;
    for (const auto& child : gameObject().children()) child->SetActive(true);
}

void ParticleEffect::Stop() {
    playing_ = false;
    Rest();
}

// Hides the children only while playing_ is false, which is why Stop clears the flag before
// calling this.
void ParticleEffect::Rest() {
    elapsed_ = 0;
    const auto& children = gameObject().children();
    for (std::size_t i = 0; i < children.size() && i < sparks_.size(); ++i) {
        children[i]->transform().SetLocalPosition(sparks_[i].start);
        children[i]->transform().SetLocalScale(sparks_[i].scale);
        if (!playing_) children[i]->SetActive(false);
    }
}

void ParticleEffect::Update() {
    if (!playing_) return;
    elapsed_ += Time::deltaTime();
    // Checked before the division below, so a duration of 0 stops here.
    if (elapsed_ >= duration) {
        Stop();
        return;
    }
    // With duration 0.6 and spread 3, at 0.3 s a spark is at half its size and 0.9 further out.
    const float shrink = std::max(0.0f, 1 - elapsed_ / duration);
    const auto& children = gameObject().children();
    for (std::size_t i = 0; i < children.size() && i < sparks_.size(); ++i) {
        const Vector3 out = sparks_[i].start.normalized();
        children[i]->transform().SetLocalPosition(sparks_[i].start + out * (spread * elapsed_));
        children[i]->transform().SetLocalScale(sparks_[i].scale * shrink);
    }
}

} // namespace wt
