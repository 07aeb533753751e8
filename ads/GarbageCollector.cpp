#include "GarbageCollector.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/HeapCollector.h"

namespace wt {

GarbageCollector& GarbageCollector::Current() {
    Engine& engine = Engine::current();
    if (auto* gc = engine.GetSystem<GarbageCollector>()) return *gc;
    auto gc = std::make_shared<GarbageCollector>(engine.heap());
    GarbageCollector& ref = *gc;
    engine.AddSystem(std::move(gc));
    return ref;
}

std::size_t GarbageCollector::usedHeapBytes() const { return heap_.usedBytes(); }

void GarbageCollector::Collect() { heap_.Collect(); }

bool GarbageCollector::CollectIncremental(std::uint64_t nanoseconds) {
    return heap_.CollectIncremental(static_cast<double>(nanoseconds) / 1e9);
}

void GarbageCollector::EndFrame() {
    if (mode_ == Mode::Enabled && heap_.usedBytes() >= kAutomaticThresholdBytes) heap_.Collect();
}

} // namespace wt
