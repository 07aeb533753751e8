#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>

#include "Sequence.h"

namespace wt {

class Component;
class Object;
class SequenceScheduler;

// One started sequence: its coroutine stack, what it waits for, and its owner.
struct SequenceRunner {
    SequenceScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    std::weak_ptr<Object> ownerLife;
    Sequence::Handle root;           // owns the outermost frame
    std::coroutine_handle<> current; // innermost suspended frame
    Wait wait;
    std::uint64_t suspendFrame = 0;
    bool done = false;
    bool stopped = false;
    bool resuming = false;

    ~SequenceRunner() {
        if (root) root.destroy();
    }
};

} // namespace wt
