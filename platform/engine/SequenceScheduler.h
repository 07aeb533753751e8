#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Sequence.h"
#include "SequenceRunner.h"

namespace wt {

class Component;
class Object;

// Runs the started sequences and the delayed calls of one engine.
class SequenceScheduler {
public:
    SequenceHandle Start(Component& owner, Sequence sequence);
    void Stop(const SequenceHandle& handle);
    void StopAll(Component& owner);

    void Invoke(Component& owner, std::string name, double delay, double interval, std::function<void()> call);
    void CancelInvoke(const Component& owner, std::string_view name); // empty name: all
    bool IsInvoking(const Component& owner, std::string_view name) const;

    // Frame phases: delayed calls and ordinary waits, then the end-of-frame waits.
    void StepInvokes(std::uint64_t frame, double time, double unscaledTime);
    void StepSequences(std::uint64_t frame, double time, double unscaledTime);
    void StepEndOfFrame(std::uint64_t frame);

    // Called by the engine when a wait is recorded.
    void Suspend(SequenceRunner& runner, std::coroutine_handle<> at, Wait wait);

    std::size_t runningCount() const;
    std::uint64_t frame = 0;
    double time = 0;
    double unscaledTime = 0;

private:
    struct DelayedCall {
        Component* owner;
        std::weak_ptr<Object> ownerLife;
        std::string name;
        double due;
        double interval; // < 0: once
        std::function<void()> call;
        bool cancelled = false;
    };

    bool Ready(SequenceRunner& r, std::uint64_t frame, double time, double unscaledTime) const;
    void Resume(SequenceRunner& r);
    void Finish(SequenceRunner& r);
    void Compact();

    std::vector<std::shared_ptr<SequenceRunner>> runners_;
    std::vector<DelayedCall> calls_;
    bool stepping_ = false;
};

} // namespace wt
