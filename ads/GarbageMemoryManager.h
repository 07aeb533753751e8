#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Takes the script-heap collection over from the engine: small incremental steps after
// every 8 MiB of new allocation, and a forced collection only above 128 MiB of used heap.
class GarbageMemoryManager : public Component {
public:
    static constexpr std::int64_t kCollectAfterAllocating = 8388608;
    static constexpr std::int64_t kHighWater = 134217728;
    static constexpr std::uint64_t kSliceDivisor = 1000000; // of the engine's incremental time slice

    std::int64_t lastFrameMemory = 0;
    std::int64_t nextCollectAt = 0;

    void Start() override;
    void Update() override;

    static void Describe(TypeBuilder<GarbageMemoryManager>& t) {
        t.Field("lastFrameMemory", &GarbageMemoryManager::lastFrameMemory);
        t.Field("nextCollectAt", &GarbageMemoryManager::nextCollectAt);
    }
};

} // namespace wt
