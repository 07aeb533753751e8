#pragma once

#include <memory>

#include "Tween.h"

namespace wt {

// A started tween; empty once it is over.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    bool active() const {
        auto t = tween_.lock();
        return t && t->alive();
    }
    void Kill() {
        if (auto t = tween_.lock()) t->Kill();
    }

private:
    std::weak_ptr<Tween> tween_;
};

} // namespace wt
