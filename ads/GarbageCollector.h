#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/EngineSystem.h"

namespace wt {

class Engine;
class HeapCollector;
class Scene;
class SceneManager;

// The collector switches over the engine's script-heap model: the automatic mode and
// the incremental time slice. While enabled, the engine collects by itself at the end of
// a frame once the used heap has grown past the automatic threshold, and at the end of a
// frame that replaced the scene, whose objects are then all garbage. One per engine.
class GarbageCollector : public EngineSystem {
public:
    enum class Mode { Enabled, Disabled };

    static constexpr std::size_t kAutomaticThresholdBytes = 16u * 1024 * 1024;

    // The running engine's collector, attached to it on first use.
    static GarbageCollector& Current();

    explicit GarbageCollector(Engine& engine);

    Mode mode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }
    std::uint64_t incrementalTimeSliceNanoseconds() const { return sliceNanoseconds_; }
    void SetIncrementalTimeSliceNanoseconds(std::uint64_t nanoseconds) { sliceNanoseconds_ = nanoseconds; }

    std::size_t usedHeapBytes() const;
    void Collect();
    // Frees garbage for at most the budget (at least one item); true when nothing is left.
    bool CollectIncremental(std::uint64_t nanoseconds);

    void EndFrame() override;

private:
    HeapCollector& heap_;
    SceneManager& scenes_;
    // Only compared: a new scene is made while the one it replaces still stands.
    const Scene* scene_;
    Mode mode_ = Mode::Enabled;
    std::uint64_t sliceNanoseconds_ = 3'000'000;
};

} // namespace wt
