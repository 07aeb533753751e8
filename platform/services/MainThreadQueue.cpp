/*
 * Holds completions back until the end of a later frame: Post stamps each one with a due time, the
 * posting frame and a running number, and EndFrame takes out those whose time and frame have both
 * passed. The rest stay queued in posting order.
 */
#include "MainThreadQueue.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "engine/Debug.h"
#include "engine/Engine.h"

namespace wt {

MainThreadQueue& MainThreadQueue::Current() {
    Engine& engine = Engine::current();
    if (auto* queue = engine.GetSystem<MainThreadQueue>()) return *queue;
    auto queue = std::make_shared<MainThreadQueue>();
    MainThreadQueue& ref = *queue;
    // The move empties the pointer, so the reference is taken before it.
    engine.AddSystem(std::move(queue));
    return ref;
}

void MainThreadQueue::Post(double delaySeconds, std::function<void()> work) {
    const TimeState& t = Engine::current().time();
    items_.push_back(
        {t.realtimeSinceStartup + std::max(0.0, delaySeconds), t.frameCount, nextOrder_++, std::move(work)});
}

void MainThreadQueue::EndFrame() {
    const TimeState& t = Engine::current().time();
    std::vector<Item> ready;
    std::vector<Item> waiting;
    // Zero-delay work posted in frame 10 is due at once but runs in frame 11 at the earliest.
    for (Item& i : items_) {
        bool due = i.frame < t.frameCount && i.due <= t.realtimeSinceStartup + 1e-9;
        (due ? ready : waiting).push_back(std::move(i));
    }
    items_ = std::move(waiting);
    if (ready.empty()) return;
    // Equal due times fall back to posting order, which std::sort alone would not keep.
    std::sort(ready.begin(), ready.end(),
              [](const Item& a, const Item& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    // Work may post more; that waits for a later frame.
    for (Item& i : ready) {
        // One failing completion is logged and the others still run.
        try {
            i.work();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("A service completion failed: ") + e.what());
        }
    }
}

} // namespace wt
