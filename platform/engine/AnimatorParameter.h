#pragma once

#include <string>

#include "TypeBuilder.h"

namespace wt {

// Authored as the number in this order; Bool first so that {"name": "isOpen"} is a false bool.
enum class AnimatorParameterType { Bool, Int, Float, Trigger };

// One named animator parameter with its value: a bool or trigger is set when the value
// is not 0, an int is the value rounded.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float value = 0;

    static void Describe(TypeBuilder<AnimatorParameter>& t) {
        t.Field("name", &AnimatorParameter::name);
        t.Field("type", &AnimatorParameter::type);
        t.Field("value", &AnimatorParameter::value);
    }
};

} // namespace wt
