#include "BackgroundCopier.h"

#include <utility>

namespace wt {

BackgroundCopier::~BackgroundCopier() { Wait(); }

void BackgroundCopier::Start(Copy copy) {
    {
        std::lock_guard lock(mutex_);
        if (busy_) {
            next_ = std::move(copy); // what was waiting is let go here
            return;
        }
        busy_ = true;
    }
    if (thread_.joinable()) thread_.join(); // done: it said so before it ended
    thread_ = std::thread([this, copy = std::move(copy)]() mutable { Run(std::move(copy)); });
}

void BackgroundCopier::Run(Copy copy) {
    while (copy) {
        std::string failure = copy();
        Copy done = std::move(copy); // let go outside the lock
        std::lock_guard lock(mutex_);
        if (!failure.empty()) failures_.push_back(std::move(failure));
        copy = std::exchange(next_, nullptr);
        busy_ = static_cast<bool>(copy);
    }
}

void BackgroundCopier::Wait() {
    if (thread_.joinable()) thread_.join();
}

std::vector<std::string> BackgroundCopier::TakeFailures() {
    std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

} // namespace wt
