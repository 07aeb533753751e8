/*
 * Turns a clip into writes on live objects. Play binds the tracks and calls to the tree and poses
 * it at once; each Advance then moves the head, runs the calls it passed and poses the objects
 * last. The calls go first because one may stop or replace the clip or switch the owner off, and
 * then this frame must not pose. run_ changes on each Play and Stop, which is how code that has
 * just made a call learns that its run is over.
 */
#include "ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "CanvasGroup.h"
#include "Component.h"
#include "Debug.h"
#include "GameObject.h"
#include "Image.h"
#include "RectTransform.h"
#include "Text.h"
#include "Time.h"
#include "Transform.h"

namespace wt {
namespace {

// The scheduler's allowance for summed frame times: a call at 1 s at 60 Hz runs on frame 60.
constexpr double kTimeSlack = 1e-7;

using Values = std::array<float, 4>;

// The component a UI property lives on, or null when the object has none.
Component* PartFor(GameObject& o, TrackProperty p) {
    switch (p) {
    case TrackProperty::AnchorMin:
    case TrackProperty::AnchorMax:
    case TrackProperty::AnchoredPosition:
    case TrackProperty::SizeDelta: return o.GetComponent<RectTransform>();
    // A CanvasGroup is preferred for alpha; without one the fade acts on the colour of the Image,
    // or else of the Text.
    case TrackProperty::Alpha:
        if (auto* g = o.GetComponent<CanvasGroup>()) return g;
        [[fallthrough]];
    case TrackProperty::Color:
        if (auto* i = o.GetComponent<Image>()) return i;
        return o.GetComponent<Text>();
    case TrackProperty::Sprite: return o.GetComponent<Image>();
    default: return nullptr;
    }
}

Color* ColorOf(Component* part) {
    if (auto* i = dynamic_cast<Image*>(part)) return &i->color;
    if (auto* t = dynamic_cast<Text*>(part)) return &t->color;
    return nullptr;
}

Vector2* RectField(RectTransform& r, TrackProperty p) {
    switch (p) {
    case TrackProperty::AnchorMin: return &r.anchorMin;
    case TrackProperty::AnchorMax: return &r.anchorMax;
    case TrackProperty::AnchoredPosition: return &r.anchoredPosition;
    default: return &r.sizeDelta;
    }
}

// Packs a property into four floats, unused places 0, so that every kind can be blended and
// written alike. A sprite has no such form and reads as zeros.
Values Read(GameObject& o, Component* part, TrackProperty p) {
    Transform& t = o.transform();
    switch (p) {
    case TrackProperty::Position: {
        Vector3 v = t.localPosition();
        return {v.x, v.y, v.z, 0};
    }
    case TrackProperty::Rotation: {
        Quaternion q = t.localRotation();
        return {q.x, q.y, q.z, q.w};
    }
    case TrackProperty::Scale: {
        Vector3 v = t.localScale();
        return {v.x, v.y, v.z, 0};
    }
    case TrackProperty::Active: return {o.activeSelf() ? 1.0f : 0.0f, 0, 0, 0};
    case TrackProperty::Alpha:
        if (auto* g = dynamic_cast<CanvasGroup*>(part)) return {g->alpha, 0, 0, 0};
        if (Color* c = ColorOf(part)) return {c->a, 0, 0, 0};
        return {};
    case TrackProperty::Color:
        if (Color* c = ColorOf(part)) return {c->r, c->g, c->b, c->a};
        return {};
    case TrackProperty::Sprite: return {};
    // The part must be a live RectTransform here: Bind drops UI tracks without a part, and Pose
    // skips those whose part has gone.
    default: {
        Vector2 v = *RectField(static_cast<RectTransform&>(*part), p);
        return {v.x, v.y, 0, 0};
    }
    }
}

void Write(GameObject& o, Component* part, TrackProperty p, const Values& v) {
    Transform& t = o.transform();
    switch (p) {
    case TrackProperty::Position: t.SetLocalPosition({v[0], v[1], v[2]}); return;
    case TrackProperty::Rotation: t.SetLocalRotation({v[0], v[1], v[2], v[3]}); return;
    case TrackProperty::Scale: t.SetLocalScale({v[0], v[1], v[2]}); return;
    case TrackProperty::Active: o.SetActive(v[0] >= 0.5f); return;
    case TrackProperty::Alpha:
        if (auto* g = dynamic_cast<CanvasGroup*>(part))
            g->alpha = v[0];
        else if (Color* c = ColorOf(part))
            c->a = v[0];
        return;
    case TrackProperty::Color:
        if (Color* c = ColorOf(part)) *c = {v[0], v[1], v[2], v[3]};
        return;
    case TrackProperty::Sprite: return;
    default: *RectField(static_cast<RectTransform&>(*part), p) = {v[0], v[1]}; return;
    }
}

bool Discrete(TrackProperty p) { return p == TrackProperty::Active || p == TrackProperty::Sprite; }

// Discrete properties take the target at any weight. Rotation uses Slerp, since mixing quaternion
// parts singly would not keep unit length. The rest move in a straight line: from 2 to 6 at weight
// 0.25 gives 3.
Values Blend(TrackProperty p, const Values& from, const Values& to, float w) {
    if (w >= 1 || Discrete(p)) return to;
    if (p == TrackProperty::Rotation) {
        Quaternion q = Quaternion::Slerp({from[0], from[1], from[2], from[3]}, {to[0], to[1], to[2], to[3]}, w);
        return {q.x, q.y, q.z, q.w};
    }
    Values out;
    for (int i = 0; i < 4; ++i) out[i] = from[i] + (to[i] - from[i]) * w;
    return out;
}

} // namespace

// With stride 1.5, length 0.5 and ground speed 3 the rate is 3 / 1.5 * 0.5 = 1, which is two
// strides a second. A clip without a stride runs at the normal rate.
double ClipPlayer::Rate(const AnimationClip& clip, float groundSpeed) {
    return clip.stride > 0 ? groundSpeed / clip.stride * clip.length : 1.0;
}

void ClipPlayer::Play(GameObject& root, std::shared_ptr<const AnimationClip> clip, float fadeSeconds) {
    ++run_;
    clip_ = std::move(clip);
    time_ = 0;
    fresh_ = true;
    playing_ = true;
    fade_ = std::max(0.0f, fadeSeconds);
    fadeTime_ = 0;
    resume_ = {};
    startFrame_ = Time::frameCount();
    // Needs fade_ set, as it records the starting pose only for a fade, and must run before Pose
    // changes the objects.
    Bind(root);
    Pose(fade_ > 0 ? 0.0f : 1.0f);
}

void ClipPlayer::Stop() {
    // The objects keep their last pose and the clip stays held; only the run ends.
    ++run_;
    playing_ = false;
}

void ClipPlayer::Bind(GameObject& root) {
    bound_.clear();
    calls_.clear();
    auto find = [&root](const std::string& path) -> GameObject* {
        if (path.empty()) return &root;
        Transform* t = root.transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    };
    for (const AnimationTrack& track : clip_->tracks) {
        GameObject* o = find(track.path);
        Component* part = o ? PartFor(*o, track.target) : nullptr;
        // Relies on the order of TrackProperty: from AnchorMin on, a property needs a UI
        // component. Pose makes the same comparison.
        const bool needsPart = track.target >= TrackProperty::AnchorMin;
        if (!o || (needsPart && !part)) {
            Debug::LogWarning("Clip '" + clip_->name + "' on '" + root.name() + "': nothing to animate at '" +
                              track.path + "' (" + track.property + ")");
            continue;
        }
        Bound b{&track, o, part};
        if (fade_ > 0) b.from = Read(*o, part, track.target);
        bound_.push_back(b);
    }
    for (const TimelineEvent& e : clip_->events) calls_.push_back({e.time, e.call});
    for (const ClipCall& c : clip_->calls) {
        Binding b;
        // A path that finds nothing leaves the target empty; the call stays in the list and Invoke
        // logs a warning when it comes due.
        b.target = find(c.path);
        b.component = c.component;
        b.method = c.method;
        b.arg = c.arg;
        calls_.push_back({c.time, std::move(b)});
    }
    // Stable, so calls of one moment keep their order, events before calls. RunCalls counts on
    // this when it resumes in the middle of a moment.
    std::stable_sort(calls_.begin(), calls_.end(), [](const Call& a, const Call& b) { return a.time < b.time; });
}

void ClipPlayer::Advance(double seconds, const Component& owner) {
    if (!playing_ || !clip_) return;
    const int run = run_;
    // Starting below 0 lets calls at 0 get past the lower bound in RunCalls, which leaves out its
    // own start.
    const double from = fresh_ ? -1.0 : time_;
    fresh_ = false;
    time_ += std::max(0.0, seconds);
    fadeTime_ += std::max(0.0, seconds);
    if (!RunCalls(from, time_, owner) || run != run_) return;
    // The fade runs on the same scaled seconds as the head: 0.1 s into a fade of 0.4 s the weight
    // is 0.25.
    Pose(fade_ > 0 ? static_cast<float>(std::min(1.0, fadeTime_ / fade_)) : 1.0f);
    if (clip_->ends() && time_ + kTimeSlack >= clip_->length) playing_ = false;
}

// Runs the calls after `from` up to and including `to`, so one that falls on a frame's edge runs
// in one frame and not in both. False means that the run ended or the owner was switched off.
bool ClipPlayer::RunCalls(double from, double to, const Component& owner) {
    if (calls_.empty()) return true;
    const double len = clip_->length;
    const WrapMode wrap = clip_->wrapMode();
    const bool repeats = wrap == WrapMode::Loop || wrap == WrapMode::PingPong;
    // After a call switched the owner off, the head stands on that call: the calls
    // of the same moment that already ran are skipped, the rest run.
    int skip = 0;
    if (resume_.pending) {
        // Goes back to just before the resumed moment, so all its calls match again. If the second
        // of three calls at 2 s switched the owner off, two are skipped and the third runs.
        from = resume_.at - 2 * kTimeSlack;
        skip = resume_.done;
        resume_.pending = false;
    }
    long first = 0, last = 0;
    if (repeats) {
        // The passes this span touches: with length 2, going from 1.5 to 4.5 covers passes 0 to 2.
        // After a long hitch the oldest passes are dropped.
        first = static_cast<long>(std::floor(std::max(0.0, from + kTimeSlack) / len));
        last = static_cast<long>(std::floor((to + kTimeSlack) / len));
        first = std::max(first, last - (kMaxPasses - 1));
    }
    const int run = run_;
    double lastAt = -1;
    int sameMoment = 0;
    for (long pass = first; pass <= last; ++pass) {
        const bool backwards = wrap == WrapMode::PingPong && pass % 2 == 1;
        const std::size_t n = calls_.size();
        for (std::size_t k = 0; k < n; ++k) {
            const Call& c = calls_[backwards ? n - 1 - k : k];
            // A backward pass meets calls mirrored: with length 2, a call at 0.5 falls in pass 1
            // at 2 + (2 - 0.5) = 3.5. Reading the list from its end keeps these in time order.
            const double at = pass * len + (backwards ? len - c.time : c.time);
            if (at <= from + kTimeSlack || at > to + kTimeSlack) continue;
            // Skipped calls are counted too, so a second switch-off in the same moment stores the
            // full number to skip.
            sameMoment = std::fabs(at - lastAt) < 2 * kTimeSlack ? sameMoment + 1 : 1;
            lastAt = at;
            if (skip > 0) {
                --skip;
                continue;
            }
            const Binding call = c.binding; // the call may replace this clip and its list
            call.Invoke();
            // Must come before anything else is read: after a new Play, c, clip_ and calls_ no
            // longer belong to this run.
            if (run != run_) return false;
            if (!owner.isActiveAndEnabled()) { // switched off by its own call: resume after it
                // Puts the head back on the call, so the next Advance goes on from there and
                // misses none of the later calls.
                time_ = at;
                resume_ = {true, at, sameMoment};
                // A clip that switches itself off at its end is over: the next switch-on starts afresh.
                if (clip_->ends() && at + kTimeSlack >= len) playing_ = false;
                return false;
            }
        }
    }
    return true;
}

void ClipPlayer::Pose(float weight) {
    const float local = static_cast<float>(clip_->LocalTime(time_));
    for (Bound& b : bound_) {
        GameObject* o = b.object.get();
        if (!o) continue; // destroyed under a playing clip
        const AnimationTrack& track = *b.track;
        if (track.target == TrackProperty::Sprite) {
            if (auto* image = static_cast<Image*>(b.part.get())) {
                const std::string& s = track.SpriteAt(local);
                if (image->sprite != s) image->sprite = s;
            }
            continue;
        }
        Component* part = b.part.get();
        // The component went away after Bind; writing a rect property would dereference null.
        if (track.target >= TrackProperty::AnchorMin && !part) continue;
        Values v = track.Sample(local, b.hint);
        // b.from holds a real pose only when a fade was asked for, and only then is the weight
        // below 1.
        if (weight < 1) v = Blend(track.target, b.from, v, weight);
        // Uses the same 0.5 threshold as Write, so SetActive is called only when the state really
        // changes.
        if (track.target == TrackProperty::Active && o->activeSelf() == (v[0] >= 0.5f)) continue;
        Write(*o, part, track.target, v);
    }
}

} // namespace wt
