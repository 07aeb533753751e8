#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

namespace wt {

// One background thread for content work that need not hold up a frame: parsing a file read
// ahead, and freeing a parsed document once it is built. Jobs touch no engine state and log
// nothing; they run in the order given, and the destructor lets every one finish.
class ContentWorker {
public:
    ContentWorker() = default;
    ContentWorker(const ContentWorker&) = delete;
    ContentWorker& operator=(const ContentWorker&) = delete;
    ~ContentWorker();

    // ContentLoader::ReadFile on the worker; its ContentError comes out of the future's get.
    std::future<nlohmann::json> Parse(std::filesystem::path assetsDir, std::string file);
    // A large document takes as long to free as to build: it goes on the worker.
    void Free(nlohmann::json document);
    // A parse nobody needs any more: waited for and freed on the worker, never blocking the caller.
    void Abandon(std::future<nlohmann::json> parse);

private:
    void Post(std::function<void()> job);
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_; // started by the first job
};

} // namespace wt
