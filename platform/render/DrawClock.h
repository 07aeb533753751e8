#pragma once

#include <chrono>

namespace wt {

// Wall time spent drawing (window frames and photos), so that timings of game logic
// can leave it out.
class DrawClock {
public:
    // Adds its own lifetime to the total.
    class Scope {
    public:
        Scope() : start_(std::chrono::steady_clock::now()) {}
        ~Scope() { total_ += std::chrono::steady_clock::now() - start_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::chrono::steady_clock::time_point start_;
    };

    static std::chrono::steady_clock::duration total() { return total_; }

private:
    static inline std::chrono::steady_clock::duration total_{};
};

} // namespace wt
