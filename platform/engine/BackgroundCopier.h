#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wt {

// Runs copies one at a time on a thread of its own, so the thread that asks goes on at once.
// A copy asked for while one is made waits its turn, in place of any other still waiting: the
// newest copy supersedes an older one that has not begun.
class BackgroundCopier {
public:
    // Runs on the copier's thread; returns what went wrong, or nothing.
    using Copy = std::function<std::string()>;

    BackgroundCopier() = default;
    BackgroundCopier(const BackgroundCopier&) = delete;
    BackgroundCopier& operator=(const BackgroundCopier&) = delete;
    ~BackgroundCopier(); // waits for the copies

    void Start(Copy copy);
    // Waits until no copy is made or waiting.
    void Wait();
    // What the copies made so far reported, each once.
    std::vector<std::string> TakeFailures();

private:
    void Run(Copy copy);

    std::mutex mutex_;
    bool busy_ = false; // the thread makes copies; it clears this when it has none left
    Copy next_;
    std::vector<std::string> failures_;
    std::thread thread_;
};

} // namespace wt
