/*
 * Holds released objects and a running total of their stated bytes until a full or a time-limited
 * collection frees them.
 */
#include "HeapCollector.h"

#include <chrono>

namespace wt {

void HeapCollector::Keep(std::shared_ptr<const void> garbage, std::size_t bytes) {
    used_ += bytes;
    pool_.push_back({std::move(garbage), bytes});
}

void HeapCollector::Collect() {
    // Freeing may release more garbage (nested objects); drain until stable.
    while (!pool_.empty()) {
        std::deque<Item> batch;
        batch.swap(pool_);
        // Zeroed before the batch is freed, so bytes passed to Keep by destructors still count.
        used_ = 0;
        batch.clear();
    }
}

bool HeapCollector::CollectIncremental(double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(budgetSeconds);
    while (!pool_.empty()) {
        Item item = std::move(pool_.front());
        pool_.pop_front();
        used_ -= item.bytes;
        item.garbage.reset();
        // Checked after freeing, so even a zero budget frees one item.
        if (Clock::now() >= end) break;
    }
    return pool_.empty();
}

} // namespace wt
