/*
 * Checks the engine's own collection with no manager object in the scene: a little garbage stays
 * pending, while a replaced scene or enough bytes gets everything freed on the following step.
 * Garbage is queued straight on the engine's heap, and the heap's counts are read before and after
 * each Step.
 */
#include "ads/GarbageCollector.h"

#include <gtest/gtest.h>

#include "../services/ServicesFixture.h"
#include "engine/Engine.h"
#include "engine/HeapCollector.h"
#include "engine/SceneManager.h"

namespace wt {
namespace {

class GarbageCollectorTest : public ServicesWorld {
protected:
    GarbageCollectorTest() { WriteAsset("Scenes/Next", R"({"objects": [{"name": "Thing"}]})"); }
    HeapCollector& heap() { return engine().heap(); }
    void Garbage(std::size_t bytes) { heap().Keep(std::make_shared<char>(0), bytes); }
    void ReplaceScene() { ASSERT_TRUE(engine().scenes().LoadNow("Next")); }
};

TEST_F(GarbageCollectorTest, WhileEnabledCollectsAfterASceneIsReplacedOrPastTheThreshold) {
    GarbageCollector& gc = GarbageCollector::Current();
    MakeObject("Old");
    Garbage(1024);
    Step();
    EXPECT_EQ(heap().pendingCount(), 1u) << "a little garbage waits";
    ReplaceScene();
    // LoadNow only queues the old scene: 1 small entry plus 1 scene makes 2, and both wait for the
    // Step below.
    EXPECT_EQ(heap().pendingCount(), 2u) << "the old scene joins it";
    Step();
    EXPECT_EQ(heap().pendingCount(), 0u);
    ReplaceScene(); // the same scene again is still a new one
    Step();
    EXPECT_EQ(heap().pendingCount(), 0u);
    Garbage(GarbageCollector::kAutomaticThresholdBytes);
    Step();
    EXPECT_EQ(heap().usedBytes(), 0u);

    gc.SetMode(GarbageCollector::Mode::Disabled);
    ReplaceScene();
    Step();
    EXPECT_EQ(heap().pendingCount(), 1u) << "switched off, only a manager collects";
}

} // namespace
} // namespace wt
