#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace wt {

// The PNG of a photo handed over while a child process still draws it. The renderer fills it
// when it settles the photo, which it does at fixed points of the game (a later photo, the end
// of the album, its own end), never because the child happened to be quick: what waits for
// the bytes runs at the same point of every run.
class PendingPng {
public:
    using Use = std::function<void(const std::vector<std::uint8_t>&)>;

    bool drawn() const { return drawn_; }
    // Runs use with the bytes once they are there: at once when they are, else at Fill, in the
    // order asked.
    void WhenDrawn(Use use);
    void Fill(std::vector<std::uint8_t> png);

private:
    bool drawn_ = false;
    std::vector<std::uint8_t> png_;
    std::vector<Use> waiting_;
};

// Takes a photo handed over while it is still being drawn: its size, and its PNG to come (which
// lives until it has come).
using PhotoPending = std::function<void(int width, int height, PendingPng& png)>;

} // namespace wt
