#include "ads/GarbageMemoryManager.h"

#include <gtest/gtest.h>

#include "../services/ServicesFixture.h"
#include "ads/GarbageCollector.h"
#include "engine/Engine.h"

namespace wt {
namespace {

class GarbageMemoryManagerTest : public ServicesWorld {
protected:
    HeapCollector& heap() { return engine().heap(); }
    void Garbage(std::size_t bytes) { heap().Keep(std::make_shared<char>(0), bytes); }
};

TEST_F(GarbageMemoryManagerTest, TakesCollectionOverFromTheEngine) {
    auto* manager = MakeObjectWith<GarbageMemoryManager>("Memory");
    EXPECT_EQ(GarbageCollector::Current().mode(), GarbageCollector::Mode::Enabled);
    Step();
    EXPECT_EQ(GarbageCollector::Current().mode(), GarbageCollector::Mode::Disabled);
    EXPECT_EQ(manager->nextCollectAt, 0);
    // While disabled the engine never collects by itself, however much garbage there is.
    Garbage(GarbageCollector::kAutomaticThresholdBytes * 2);
    GarbageCollector::Current().SetIncrementalTimeSliceNanoseconds(0);
    manager->nextCollectAt = INT64_MAX;
    Step();
    EXPECT_EQ(heap().usedBytes(), GarbageCollector::kAutomaticThresholdBytes * 2);
}

TEST_F(GarbageMemoryManagerTest, ForcesACollectionOnlyAboveTheHighWaterMark) {
    MakeObjectWith<GarbageMemoryManager>("Memory");
    Garbage(200u << 20);
    Step(); // above the mark: collected; the shrink is seen next frame
    EXPECT_EQ(heap().usedBytes(), 0u);
    Garbage(GarbageMemoryManager::kHighWater);
    Step(); // smaller than the last frame: the next step waits for 8 MiB more, nothing runs
    EXPECT_EQ(heap().usedBytes(), static_cast<std::size_t>(GarbageMemoryManager::kHighWater));
    Garbage(1);
    Step();
    EXPECT_EQ(heap().usedBytes(), 0u);
}

TEST_F(GarbageMemoryManagerTest, StepsIncrementallyAfterEightMegabytesOfNewGarbage) {
    auto* manager = MakeObjectWith<GarbageMemoryManager>("Memory");
    // A 2 ms slice: a step's budget is 2 ns, one item; the whole slice would free everything.
    GarbageCollector::Current().SetIncrementalTimeSliceNanoseconds(2000000);
    Garbage(4u << 20);
    Step();
    EXPECT_EQ(heap().usedBytes(), 0u) << "a step at creation: nextCollectAt is 0";
    Garbage(1u << 20);
    Step(); // smaller than last frame's 4 MiB: next step at 1 MiB + 8 MiB
    EXPECT_EQ(manager->nextCollectAt, (1 << 20) + GarbageMemoryManager::kCollectAfterAllocating);
    Garbage(7u << 20);
    Step();
    EXPECT_EQ(heap().pendingCount(), 2u) << "8 MiB in use, under 9 MiB";
    Garbage(1u << 20);
    Step();
    EXPECT_EQ(heap().pendingCount(), 2u) << "9 MiB reached: one incremental step freed one item";
    EXPECT_EQ(heap().usedBytes(), 8u << 20);
}

TEST_F(GarbageMemoryManagerTest, TheAutomaticCollectorRunsWhileEnabled) {
    GarbageCollector& gc = GarbageCollector::Current();
    Garbage(GarbageCollector::kAutomaticThresholdBytes - 1);
    Step();
    EXPECT_GT(heap().usedBytes(), 0u);
    Garbage(1);
    Step();
    EXPECT_EQ(heap().usedBytes(), 0u);
    gc.SetMode(GarbageCollector::Mode::Disabled);
    Garbage(GarbageCollector::kAutomaticThresholdBytes);
    Step();
    EXPECT_GT(heap().usedBytes(), 0u);
}

} // namespace
} // namespace wt
