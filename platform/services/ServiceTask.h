#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wt {

// The end of an asynchronous service call, as the phone SDKs report it: completed,
// faulted (with an error text) or cancelled. Services finish their tasks on the main
// thread, so continuations run there too.
class ServiceTask : public std::enable_shared_from_this<ServiceTask> {
public:
    enum class Status { Running, Completed, Faulted, Canceled };

    Status status() const { return status_; }
    // Ended, in any of the three ways.
    bool IsCompleted() const { return status_ != Status::Running; }
    bool IsCompletedSuccessfully() const { return status_ == Status::Completed; }
    bool IsFaulted() const { return status_ == Status::Faulted; }
    bool IsCanceled() const { return status_ == Status::Canceled; }
    const std::string& error() const { return error_; }

    // Runs when the task ends; on a task that has ended already, at the end of a later frame.
    void ContinueWith(std::function<void(const ServiceTask&)> continuation);

    void Complete() { Finish(Status::Completed, {}); }
    void Fault(std::string error) { Finish(Status::Faulted, std::move(error)); }
    void Cancel() { Finish(Status::Canceled, {}); }

private:
    void Finish(Status status, std::string error);

    Status status_ = Status::Running;
    std::string error_;
    std::vector<std::function<void(const ServiceTask&)>> continuations_;
};

} // namespace wt
