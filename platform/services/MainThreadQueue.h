#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/EngineSystem.h"

namespace wt {

// Where outside services deliver their completions: on the main thread, at the end
// of a later frame than the one that posted them, once their delay (real time) has
// passed. One queue per engine; work still queued when the engine ends is dropped.
class MainThreadQueue : public EngineSystem {
public:
    // The running engine's queue, attached to it on first use.
    static MainThreadQueue& Current();

    void Post(double delaySeconds, std::function<void()> work);
    std::size_t pending() const { return items_.size(); }

    void EndFrame() override;

private:
    struct Item {
        double due;
        std::uint64_t frame;
        std::uint64_t order;
        std::function<void()> work;
    };
    std::vector<Item> items_;
    std::uint64_t nextOrder_ = 0;
};

} // namespace wt
