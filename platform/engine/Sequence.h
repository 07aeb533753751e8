#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace wt {

struct SequenceRunner;

// A timed sequence: a coroutine that a component starts with StartCoroutine and
// that suspends on the waits below. Awaiting another Sequence runs it to its end
// as part of this one.
class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        SequenceRunner* runner = nullptr;
        std::coroutine_handle<> continuation;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    struct ChildAwaiter {
        Handle child;
        bool await_ready() { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent);
        void await_resume() {}
    };

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept;
    ~Sequence();

    ChildAwaiter operator co_await() && { return ChildAwaiter{handle_}; }
    ChildAwaiter operator co_await() & { return ChildAwaiter{handle_}; }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// What a suspended sequence waits for.
struct Wait {
    enum class Kind { None, GameTime, RealTime, Until, NextFrame, EndOfFrame };
    Kind kind = Kind::None;
    double until = 0;
    std::function<bool()> predicate;
};

// The awaiter behind every wait: records the wait in the running sequence.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const {}
};

WaitAwaiter WaitForSeconds(double seconds);             // game time: stops while the time scale is 0
WaitAwaiter WaitForSecondsRealtime(double seconds);     // unscaled time
WaitAwaiter WaitUntil(std::function<bool()> predicate); // tested once per frame
WaitAwaiter WaitWhile(std::function<bool()> predicate);
WaitAwaiter NextFrame();
WaitAwaiter WaitForEndOfFrame();

// A started sequence; empty when the start was refused.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceRunner> runner) : runner_(std::move(runner)) {}
    bool running() const;
    explicit operator bool() const { return !runner_.expired(); }
    const std::weak_ptr<SequenceRunner>& runner() const { return runner_; }
    // Awaiting a handle waits until that sequence has finished or was stopped.
    WaitAwaiter operator co_await() const;

private:
    std::weak_ptr<SequenceRunner> runner_;
};

} // namespace wt
