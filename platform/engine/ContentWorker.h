#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ContentRead.h"

namespace wt {

// One background thread for content work that need not hold up a frame: parsing a file read
// ahead, and freeing a parsed document once it is built. One thread for all of it: the threads
// share one heap, and two parses at once mostly wait for each other's allocations. Jobs touch no
// engine state and log nothing; they run in the order given, what is wanted soon before what is
// wanted later, and the destructor lets every one finish.
class ContentWorker {
public:
    // A scene is loaded a few frames after its hint; a level's templates only when it starts.
    enum class When { Soon, Later };

    ContentWorker() = default;
    ContentWorker(const ContentWorker&) = delete;
    ContentWorker& operator=(const ContentWorker&) = delete;
    ~ContentWorker();

    // ContentLoader::ReadFile on the worker, or where it is asked for first; its ContentError
    // comes out of the read's get.
    ContentRead Parse(std::filesystem::path assetsDir, std::string file, When when = When::Soon);
    // A large document takes as long to free as to build: it goes on the worker.
    void Free(nlohmann::json document);
    // A read nobody needs any more: never parsed if not begun, else waited for and freed on the
    // worker, never blocking the caller (after every job given before it, so it has run by then).
    void Abandon(ContentRead read);
    // Waits until every job given so far has run, for a caller that must know the files were read
    // when they were asked for. Not on the worker itself.
    void Drain();

private:
    void Post(std::function<void()> job, When when);
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> soon_;
    std::deque<std::function<void()>> later_;
    bool stopping_ = false;
    std::thread thread_; // started by the first job
};

} // namespace wt
