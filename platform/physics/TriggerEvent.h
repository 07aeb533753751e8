#pragma once

#include "engine/Ref.h"

namespace wt {

class Collider;

// One crossing of a trigger volume's boundary, queued during a step and delivered after it.
struct TriggerEvent {
    Ref<Collider> trigger;
    Ref<Collider> other;
    bool enter = true;
};

} // namespace wt
