#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AnimationClip.h"
#include "Binding.h"
#include "Ref.h"

namespace wt {

class Component;
class GameObject;
class Transform;

// Plays one clip on an object tree: binds each track to the object at its path, moves
// the play head, runs the clip's calls as the head passes them and poses the objects.
// Shared by Animation and Animator, which own the clock and the choice of clip.
//
// A call runs once for every pass of the head over it: a frame that spans several
// keys, or a whole loop, runs each call it passed, in order (at most kMaxPasses loops
// a frame, so a long hitch does not fire a call dozens of times). A call that stops or
// replaces the clip, or switches its owner off, ends that frame's calls.
class ClipPlayer {
public:
    static constexpr int kMaxPasses = 8;

    // Starts the clip at 0, posed at once; with fade > 0 the pose blends over from
    // where the objects stand. Calls at 0 run on the first Advance.
    void Play(GameObject& root, std::shared_ptr<const AnimationClip> clip, float fadeSeconds = 0);
    void Stop();

    bool playing() const { return playing_; }
    const AnimationClip* clip() const { return clip_.get(); }
    // Seconds the head has run since Play, before wrapping.
    double playTime() const { return time_; }
    double localTime() const { return clip_ ? clip_->LocalTime(time_) : 0; }
    // The frame Play ran in: the head first moves on the frame after it, as a timeline does.
    std::uint64_t startFrame() const { return startFrame_; }

    // Moves the head by `seconds` of clip time (already scaled by speed); `owner` is
    // the component that plays, tested after every call.
    void Advance(double seconds, const Component& owner);
    // The clip's own rate for a walker moving at groundSpeed: strides per second.
    static double Rate(const AnimationClip& clip, float groundSpeed);

private:
    struct Bound {
        const AnimationTrack* track;
        Ref<GameObject> object;
        Ref<Component> part; // the UI component the property lives on
        std::size_t hint = 0;
        std::array<float, 4> from{}; // the pose a cross-fade starts from
    };
    struct Call {
        double time;
        Binding binding;
    };

    void Bind(GameObject& root);
    bool RunCalls(double from, double to, const Component& owner);
    void Pose(float weight);

    std::shared_ptr<const AnimationClip> clip_;
    std::vector<Bound> bound_;
    std::vector<Call> calls_; // in time order
    double time_ = 0;
    bool playing_ = false;
    bool fresh_ = true; // calls at 0 still to run
    float fade_ = 0;
    double fadeTime_ = 0;
    struct Resume {
        bool pending = false;
        double at = 0;
        int done = 0; // calls of that moment that already ran
    } resume_;
    std::uint64_t startFrame_ = 0;
    int run_ = 0; // a new number for every Play and Stop, so a call can tell it ended the run
};

} // namespace wt
