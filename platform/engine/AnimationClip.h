#pragma once

#include <string>
#include <vector>

#include "AnimationTrack.h"
#include "TimelineEvent.h"
#include "TypeBuilder.h"

namespace wt {

// A call of a shared clip file: an operation on the object at `path` under the
// animated object ("" the object itself), since a shared clip knows no scene paths.
struct ClipCall {
    float time = 0;
    std::string path;
    std::string component;
    std::string method;
    nlohmann::json arg;

    static void Describe(TypeBuilder<ClipCall>& t) {
        t.Field("time", &ClipCall::time);
        t.Field("path", &ClipCall::path);
        t.Field("component", &ClipCall::component);
        t.Field("method", &ClipCall::method);
        t.Field("arg", &ClipCall::arg);
    }
};

// What happens past the clip's length: it stops there, starts over, runs back and
// forth, or holds its last pose while it counts as playing.
enum class WrapMode { Once, Loop, PingPong, Clamp };

// A named clip: keyframe tracks on objects under the animated one, and calls at times.
// A walk clip names its stride, the ground it covers in one cycle: it plays as fast as
// its object is walked (the player's ground speed over the stride), so feet do not slide.
struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false; // shorthand for wrap Loop
    WrapMode wrap = WrapMode::Once;
    bool unscaled = false; // real time: UI that moves while the game is paused
    float stride = 0;
    std::vector<AnimationTrack> tracks;
    std::vector<TimelineEvent> events; // bindings in the content file's own paths
    std::vector<ClipCall> calls;

    static void Describe(TypeBuilder<AnimationClip>& t) {
        t.Field("name", &AnimationClip::name);
        t.Field("length", &AnimationClip::length);
        t.Field("loop", &AnimationClip::loop);
        t.Field("wrap", &AnimationClip::wrap);
        t.Field("unscaled", &AnimationClip::unscaled);
        t.Field("stride", &AnimationClip::stride);
        t.Field("tracks", &AnimationClip::tracks);
        t.Field("events", &AnimationClip::events);
        t.Field("calls", &AnimationClip::calls);
    }

    WrapMode wrapMode() const { return loop ? WrapMode::Loop : wrap; }
    bool ends() const { return wrapMode() == WrapMode::Once; }
    // Clip time for a play time: where the wrap mode puts the play head.
    double LocalTime(double playTime) const;
    // Checks and packs every track; throws ContentError naming the clip and the track.
    void Prepare();
};

// Clips are checked as they are read, so a bad one fails its load.
template <>
struct FieldCodec<AnimationClip> {
    static nlohmann::json Write(const AnimationClip& c) { return codec::WriteRecord(RecordInfo<AnimationClip>(), &c); }
    static void Read(AnimationClip& c, const nlohmann::json& j, const RefResolver& refs) {
        codec::ReadRecord(RecordInfo<AnimationClip>(), &c, j, refs);
        c.Prepare();
    }
};

} // namespace wt
