/*
 * Links coroutine frames into a stack that the scheduler drives through one runner. Awaiting a
 * child gives it the parent's runner and a way back, then jumps into it; when the child ends,
 * control jumps straight back to the parent. A timed wait instead stores its condition through
 * Suspend and returns to whoever resumed the sequence.
 */
#include "Sequence.h"

#include <exception>
#include <string>
#include <utility>

#include "Debug.h"
#include "SequenceRunner.h"
#include "SequenceScheduler.h"

namespace wt {

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

// The exception goes no further: after a child fails, its parent resumes as though the child had
// finished.
void Sequence::promise_type::unhandled_exception() {
    std::string what = "not a std::exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {}
    Debug::LogError("A sequence ended with an exception (" + what +
                    "); catch what a step may throw inside the sequence, which cannot resume after it");
}

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.runner) p.runner->current = p.continuation;
        return p.continuation;
    }
    // Without a continuation this is the outermost frame, so the whole sequence is done; the frame
    // stays suspended until its owner destroys it.
    if (p.runner) p.runner->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Sequence::ChildAwaiter::await_suspend(Handle parent) {
    child.promise().runner = parent.promise().runner;
    child.promise().continuation = parent;
    if (auto* r = parent.promise().runner) r->current = child;
    return child;
}

void WaitAwaiter::await_suspend(Sequence::Handle h) {
    SequenceRunner* r = h.promise().runner;
    r->scheduler->Suspend(*r, h, std::move(wait));
}

// Suspend turns the relative seconds into a deadline: 2 s asked for at game time 10 is stored as
// 12.
WaitAwaiter WaitForSeconds(double seconds) { return {Wait{Wait::Kind::GameTime, seconds, {}}}; }
WaitAwaiter WaitForSecondsRealtime(double seconds) { return {Wait{Wait::Kind::RealTime, seconds, {}}}; }
WaitAwaiter WaitUntil(std::function<bool()> predicate) { return {Wait{Wait::Kind::Until, 0, std::move(predicate)}}; }
WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}
WaitAwaiter NextFrame() { return {Wait{Wait::Kind::NextFrame, 0, {}}}; }
WaitAwaiter WaitForEndOfFrame() { return {Wait{Wait::Kind::EndOfFrame, 0, {}}}; }

bool SequenceHandle::running() const {
    auto r = runner_.lock();
    return r && !r->done && !r->stopped;
}

WaitAwaiter SequenceHandle::operator co_await() const {
    return WaitUntil([h = *this] { return !h.running(); });
}

} // namespace wt
