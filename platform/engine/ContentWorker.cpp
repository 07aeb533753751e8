#include "ContentWorker.h"

#include <memory>

#include "ContentLoader.h"

namespace wt {

ContentWorker::~ContentWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

std::future<nlohmann::json> ContentWorker::Parse(std::filesystem::path assetsDir, std::string file, When when) {
    auto task = std::make_shared<std::packaged_task<nlohmann::json()>>(
        [assets = std::move(assetsDir), file = std::move(file)] { return ContentLoader(assets).ReadFile(file); });
    std::future<nlohmann::json> result = task->get_future();
    Post([task] { (*task)(); }, when);
    return result;
}

void ContentWorker::Free(nlohmann::json document) {
    if (!document.is_structured() || document.empty()) return;
    Post([doc = std::make_shared<nlohmann::json>(std::move(document))] { *doc = nullptr; }, When::Soon);
}

void ContentWorker::Abandon(std::future<nlohmann::json> parse) {
    if (!parse.valid()) return;
    Post(
        [pending = std::make_shared<std::future<nlohmann::json>>(std::move(parse))] {
            try {
                pending->get();
            } catch (const std::exception&) { // a read nobody asked for in the end: its error goes with it
            }
        },
        When::Later);
}

void ContentWorker::Post(std::function<void()> job, When when) {
    {
        std::lock_guard lock(mutex_);
        (when == When::Soon ? soon_ : later_).push_back(std::move(job));
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void ContentWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !soon_.empty() || !later_.empty(); });
        std::deque<std::function<void()>>& jobs = soon_.empty() ? later_ : soon_;
        if (jobs.empty()) return; // stopping, with nothing left to do
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job();
        job = nullptr; // what the job held goes here, off the lock
        lock.lock();
    }
}

} // namespace wt
