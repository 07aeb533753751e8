#pragma once

#include <string>
#include <vector>

#include "TypeBuilder.h"

namespace wt {

// One state of an animator: the clip it plays.
struct AnimatorState {
    std::string name;
    std::string clip;

    static void Describe(TypeBuilder<AnimatorState>& t) {
        t.Field("name", &AnimatorState::name);
        t.Field("clip", &AnimatorState::clip);
    }
};

// How a condition tests its parameter: a bool or trigger set or not set, a number
// above, below or equal to the threshold.
enum class ConditionMode { If, IfNot, Greater, Less, Equals };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;

    static void Describe(TypeBuilder<AnimatorCondition>& t) {
        t.Field("parameter", &AnimatorCondition::parameter);
        t.Field("mode", &AnimatorCondition::mode);
        t.Field("threshold", &AnimatorCondition::threshold);
    }
};

// A move to state `to` when every condition holds, from state `from` ("" from any
// state), blending over `blend` seconds. A trigger it tests is used up when it moves.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float blend = 0.2f;

    static void Describe(TypeBuilder<AnimatorTransition>& t) {
        t.Field("from", &AnimatorTransition::from);
        t.Field("to", &AnimatorTransition::to);
        t.Field("conditions", &AnimatorTransition::conditions);
        t.Field("blend", &AnimatorTransition::blend);
    }
};

} // namespace wt
