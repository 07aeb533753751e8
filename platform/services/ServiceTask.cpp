/*
 * Delivers the end of a task to its continuations: those added while it runs wait in a list that
 * Finish calls in order, later ones go through the main-thread queue.
 */
#include "ServiceTask.h"

#include <cassert>

#include "MainThreadQueue.h"

namespace wt {

void ServiceTask::ContinueWith(std::function<void(const ServiceTask&)> continuation) {
    if (!IsCompleted()) {
        continuations_.push_back(std::move(continuation));
        return;
    }
    // Keeps the task alive until the posted call runs; the task must therefore be owned by a
    // shared_ptr.
    std::shared_ptr<ServiceTask> self = shared_from_this();
    MainThreadQueue::Current().Post(0, [self, continuation = std::move(continuation)] { continuation(*self); });
}

void ServiceTask::Finish(Status status, std::string error) {
    assert(status_ == Status::Running && "a task ends once");
    if (IsCompleted()) return;
    status_ = status;
    error_ = std::move(error);
    std::vector<std::function<void(const ServiceTask&)>> run;
    // The status is already set, so a continuation that adds another one posts it instead of
    // growing the list being walked.
    run.swap(continuations_);
    for (auto& continuation : run) continuation(*this);
}

} // namespace wt
