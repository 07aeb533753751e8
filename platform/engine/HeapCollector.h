#pragma once

#include <cstddef>
#include <deque>
#include <memory>

namespace wt {

class Object;

// The script-heap model: destroyed objects and released content wait here until a
// collection frees them. The pool's size is the "used heap".
class HeapCollector {
public:
    void Keep(std::shared_ptr<const void> garbage, std::size_t bytes);
    std::size_t usedBytes() const { return used_; }
    std::size_t pendingCount() const { return pool_.size(); }
    void Collect();
    // Frees garbage until the budget is spent; true when the pool is empty.
    bool CollectIncremental(double budgetSeconds);

private:
    struct Item {
        std::shared_ptr<const void> garbage;
        std::size_t bytes;
    };
    std::deque<Item> pool_;
    std::size_t used_ = 0;
};

} // namespace wt
