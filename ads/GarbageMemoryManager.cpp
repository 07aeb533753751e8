#include "GarbageMemoryManager.h"

#include "GarbageCollector.h"

namespace wt {

void GarbageMemoryManager::Start() {
    // For the rest of the run; only AdActions::EnableGC switches it on again.
    GarbageCollector::Current().SetMode(GarbageCollector::Mode::Disabled);
}

void GarbageMemoryManager::Update() {
    GarbageCollector& gc = GarbageCollector::Current();
    auto m = static_cast<std::int64_t>(gc.usedHeapBytes());
    if (m < lastFrameMemory) nextCollectAt = m + kCollectAfterAllocating;
    if (m > kHighWater)
        gc.Collect();
    else if (m >= nextCollectAt)
        // A step of a millionth of the slice: small steps, as many frames as it takes.
        gc.CollectIncremental(gc.incrementalTimeSliceNanoseconds() / kSliceDivisor);
    lastFrameMemory = m;
}

} // namespace wt
