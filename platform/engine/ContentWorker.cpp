/*
 * Runs content jobs on a single thread fed by two queues under one mutex. Parse, Free, Abandon and
 * Drain each wrap their work in a job for Post, which starts the thread when first needed. Run
 * empties the soon queue before it takes from the later one.
 */
#include "ContentWorker.h"

#include <future>
#include <memory>

#include "ContentLoader.h"

namespace wt {

ContentWorker::~ContentWorker() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

ContentRead ContentWorker::Parse(std::filesystem::path assetsDir, std::string file, When when) {
    ContentRead read(
        [assets = std::move(assetsDir), file = std::move(file)] { return ContentLoader(assets).ReadFile(file); });
    // The job's copy shares its state with the returned read. A failed parse is kept in the future
    // and does not throw on the worker.
    Post([read]() mutable { read.Run(); }, when);
    return read;
}

void ContentWorker::Free(nlohmann::json document) {
    if (!document.is_structured() || document.empty()) return;
    // std::function needs a copyable job, so the document is held by a shared pointer and not
    // copied.
    Post([doc = std::make_shared<nlohmann::json>(std::move(document))] { *doc = nullptr; }, When::Soon);
}

void ContentWorker::Abandon(ContentRead read) {
    // After a successful Cancel the job already queued finds the read claimed and does nothing.
    if (!read.valid() || read.Cancel()) return;
    Post(
        [read]() mutable {
            // The parse's error is thrown again by get, and left uncaught on this thread it would
            // end the program.
            try {
                read.get();
            } catch (const std::exception&) { // a read nobody asked for in the end: its error goes with it
            }
        },
        When::Later);
}

void ContentWorker::Drain() {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> drained = done->get_future();
    Post([done] { done->set_value(); }, When::Later); // the last in line of both queues
    drained.wait();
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
        // Chosen afresh for each job, so a soon job posted meanwhile goes ahead of the later ones
        // still waiting.
        std::deque<std::function<void()>>& jobs = soon_.empty() ? later_ : soon_;
        if (jobs.empty()) return; // stopping, with nothing left to do
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // Jobs run without the lock, so other threads can post while one is under way.
        lock.unlock();
        job();
        job = nullptr; // what the job held goes here, off the lock
        lock.lock();
    }
}

} // namespace wt
