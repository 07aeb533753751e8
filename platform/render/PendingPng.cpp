#include "PendingPng.h"

#include <utility>

namespace wt {

void PendingPng::WhenDrawn(Use use) {
    if (drawn_) {
        use(png_);
        return;
    }
    waiting_.push_back(std::move(use));
}

void PendingPng::Fill(std::vector<std::uint8_t> png) {
    if (drawn_) return;
    drawn_ = true;
    png_ = std::move(png);
    // Taken out first: a use may ask for the bytes again.
    const std::vector<Use> waiting = std::move(waiting_);
    for (const Use& use : waiting) use(png_);
}

} // namespace wt
