#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Keyframe.h"
#include "TypeBuilder.h"

namespace wt {

// What a track moves on the object at its path.
enum class TrackProperty {
    Position,
    Rotation,
    Scale,
    Active, // the transform and the active flag
    AnchorMin,
    AnchorMax,
    AnchoredPosition,
    SizeDelta, // a UI object's rect
    Color,
    Alpha,
    Sprite, // its picture or label
};

// One property of one object under the animated object, keyed over time. The path is
// relative to the animated object ("" is the object itself).
struct AnimationTrack {
    struct Key {
        float time;
        std::array<float, 4> value; // a rotation is a quaternion here
        KeyInterpolation interpolation;
        float toNext = 0; // 1 / the time to the next key
    };

    std::string path;
    std::string property;
    std::vector<Keyframe> keys;

    // Filled by Prepare from the authored fields.
    TrackProperty target = TrackProperty::Position;
    std::vector<Key> packed;

    static void Describe(TypeBuilder<AnimationTrack>& t) {
        t.Field("path", &AnimationTrack::path);
        t.Field("property", &AnimationTrack::property);
        t.Field("keys", &AnimationTrack::keys);
    }

    // Checks the property name, the values and the key order; throws ContentError.
    void Prepare();
    // The value at a clip time; `hint` is the key found last time, to start the search from.
    std::array<float, 4> Sample(float time, std::size_t& hint) const;
    // Which key's sprite shows at a clip time.
    const std::string& SpriteAt(float time) const;

    static std::size_t Width(TrackProperty property);
};

} // namespace wt
