#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>

#include <nlohmann/json.hpp>

namespace wt {

// A content file given to the worker to parse. Whoever needs it first parses it: the worker when
// its turn comes, or whoever asks for it before that, there and then. A get() so waits only for a
// parse already under way, never for the jobs queued in front of it; the document is the same.
class ContentRead {
public:
    ContentRead() = default;
    explicit ContentRead(std::function<nlohmann::json()> parse);

    bool valid() const { return state_ != nullptr; }
    // The parsed file, once; a parse's ContentError is thrown here.
    nlohmann::json get();
    // The worker's turn: parses unless someone has already begun.
    void Run();
    // Nobody will ask for it: true when no parse began, so nothing was read; else it is under way
    // or done, and get() still answers it.
    bool Cancel();

private:
    struct State {
        std::atomic<bool> claimed{false};
        std::packaged_task<nlohmann::json()> parse;
        std::future<nlohmann::json> result;
    };

    std::shared_ptr<State> state_;
};

} // namespace wt
