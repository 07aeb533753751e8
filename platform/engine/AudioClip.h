#pragma once

#include <string>

#include "TypeBuilder.h"

namespace wt {

// A sound by name with its length in seconds; the audio backend synthesises the
// samples for the name, so content only ever names clips.
struct AudioClip {
    std::string name;
    float length = 0;

    bool empty() const { return name.empty(); }
    bool operator==(const AudioClip&) const = default;

    static void Describe(TypeBuilder<AudioClip>& t) {
        t.Field("name", &AudioClip::name);
        t.Field("length", &AudioClip::length);
    }
};

} // namespace wt
