/*
 * Checks that destroyed objects and released content stay in a pool, counted in bytes, until a
 * collection frees them. One test follows the engine's own collector, the other fills a separate
 * one with slow garbage to see a time budget run out.
 */
#include <chrono>
#include <memory>
#include <thread>

#include "TestWorld.h"
#include "engine/HeapCollector.h"
#include "engine/Resources.h"

namespace wt {
namespace {

using HeapCollectorTest = TestWorld;

TEST_F(HeapCollectorTest, DestroyedObjectsWaitInThePoolUntilCollected) {
    HeapCollector& heap = engine().heap();
    const std::size_t before = heap.usedBytes();
    GameObject* truck = MakeObject("Truck");
    MakeObject("Wheel", truck)->AddComponent<Component>();
    // Watches the memory without keeping it alive.
    std::weak_ptr<Object> memory = truck->weak_from_this();

    Destroy(truck);
    Step();
    EXPECT_GT(heap.usedBytes(), before);
    EXPECT_GE(heap.pendingCount(), 1u);
    EXPECT_FALSE(memory.expired()) << "destroyed, but its memory is the collector's to free";

    // Released content joins the pool too: a read-ahead nobody loaded.
    WriteAsset("Props/Rock", R"({"name": "Rock"})");
    Resources::Prefetch("Props/Rock");
    const std::size_t withObjects = heap.usedBytes();
    Resources::UnloadUnusedAssets();
    EXPECT_GT(heap.usedBytes(), withObjects);

    heap.Collect();
    // Zero even though live objects may remain: only waiting garbage is counted.
    EXPECT_EQ(heap.usedBytes(), 0u);
    EXPECT_EQ(heap.pendingCount(), 0u);
    EXPECT_TRUE(memory.expired());
}

TEST_F(HeapCollectorTest, AnIncrementalCollectionStopsWhenItsBudgetIsSpent) {
    HeapCollector heap;
    constexpr int kItems = 10;
    // Garbage that takes a while to free, so that a small budget runs out.
    for (int i = 0; i < kItems; ++i)
        heap.Keep(std::shared_ptr<const void>(
                      nullptr, [](const void*) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }),
                  100);
    EXPECT_EQ(heap.usedBytes(), kItems * 100u);

    // The budget is 3 ms: one item may fit and a second overruns it, so 8 or 9 of the 10 are left.
    EXPECT_FALSE(heap.CollectIncremental(0.003));
    const std::size_t left = heap.pendingCount();
    EXPECT_GE(left, kItems - 2u);
    EXPECT_LT(left, static_cast<std::size_t>(kItems)) << "every call makes progress";
    EXPECT_EQ(heap.usedBytes(), left * 100);

    EXPECT_TRUE(heap.CollectIncremental(60));
    EXPECT_EQ(heap.pendingCount(), 0u);
    EXPECT_EQ(heap.usedBytes(), 0u);
}

} // namespace
} // namespace wt
