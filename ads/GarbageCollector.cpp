/*
 * Runs script-heap collection on request or at the end of a frame. Current() finds the engine's
 * collector or attaches a new one. Collect() and CollectIncremental() work at once whatever the
 * mode, while EndFrame() collects by itself only when enabled.
 */
#include "GarbageCollector.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/HeapCollector.h"
#include "engine/SceneManager.h"

namespace wt {

GarbageCollector& GarbageCollector::Current() {
    Engine& engine = Engine::current();
    if (auto* gc = engine.GetSystem<GarbageCollector>()) return *gc;
    auto gc = std::make_shared<GarbageCollector>(engine);
    // Taken before the move, which leaves the local pointer empty.
    GarbageCollector& ref = *gc;
    engine.AddSystem(std::move(gc));
    return ref;
}

GarbageCollector::GarbageCollector(Engine& engine)
    : heap_(engine.heap()), scenes_(engine.scenes()), scene_(&scenes_.active()) {}

std::size_t GarbageCollector::usedHeapBytes() const { return heap_.usedBytes(); }

void GarbageCollector::Collect() { heap_.Collect(); }

bool GarbageCollector::CollectIncremental(std::uint64_t nanoseconds) {
    // Nanoseconds become seconds: the default slice of 3,000,000 gives 0.003.
    return heap_.CollectIncremental(static_cast<double>(nanoseconds) / 1e9);
}

void GarbageCollector::EndFrame() {
    const Scene* scene = &scenes_.active();
    const bool sceneReplaced = scene != scene_;
    // Stored while disabled too, so switching back on does not take an earlier scene change for a
    // new one.
    scene_ = scene;
    if (mode_ == Mode::Enabled && (sceneReplaced || heap_.usedBytes() >= kAutomaticThresholdBytes)) heap_.Collect();
}

} // namespace wt
