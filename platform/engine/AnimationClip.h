#pragma once

#include <string>

#include "TypeBuilder.h"

namespace wt {

// A named clip of an Animation, with its length in seconds.
struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;

    static void Describe(TypeBuilder<AnimationClip>& t) {
        t.Field("name", &AnimationClip::name);
        t.Field("length", &AnimationClip::length);
        t.Field("loop", &AnimationClip::loop);
    }
};

} // namespace wt
