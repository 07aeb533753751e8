#pragma once

#include <string>
#include <vector>

#include "TypeBuilder.h"

namespace wt {

// How a key runs on to the next one: in a straight line, held until the next key,
// or eased in and out.
enum class KeyInterpolation { Linear, Step, Smooth };

// One authored key of a track: its time in the clip, its value (as many numbers as the
// property takes; a rotation as Euler degrees or a quaternion) or, for a sprite, a name.
struct Keyframe {
    float time = 0;
    std::vector<float> value;
    std::string sprite;
    KeyInterpolation interpolation = KeyInterpolation::Linear;

    static void Describe(TypeBuilder<Keyframe>& t) {
        t.Field("t", &Keyframe::time);
        t.Field("v", &Keyframe::value);
        t.Field("sprite", &Keyframe::sprite);
        t.Field("interp", &Keyframe::interpolation);
    }
};

} // namespace wt
