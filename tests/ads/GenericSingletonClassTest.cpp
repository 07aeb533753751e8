/*
 * Drives a singleton component through scene loads and on-demand lookup. The component type is
 * registered by name so that scene JSON can build it, and the tests compare what Instance()
 * returns with the objects left in the active and the persistent scene.
 */
#include "ads/GenericSingletonClass.h"

#include <gtest/gtest.h>

#include "../services/ServicesFixture.h"
#include "engine/Registry.h"
#include "engine/SceneManager.h"

namespace wt {
namespace {

class LongLived : public GenericSingletonClass<LongLived> {
public:
    int awakes = 0;
    void Awake() override {
        // The override replaces the base Awake, so the base version runs only through this call.
        GenericSingletonClass::Awake();
        ++awakes;
    }
    static void Describe(TypeBuilder<LongLived>&) {}
};

class GenericSingletonClassTest : public ServicesWorld {
protected:
    GenericSingletonClassTest() { Registry::Register<LongLived>("LongLived"); }
};

TEST_F(GenericSingletonClassTest, ASecondComponentInALaterSceneRemovesItsOwnObject) {
    WriteAsset("Scenes/First", R"({"objects": [{"name": "Services", "components": [{"type": "LongLived"}]}]})");
    WriteAsset("Scenes/Second", R"({"objects": [{"name": "MoreServices", "components": [{"type": "LongLived"}]},
                                               {"name": "Scenery"}]})");
    ASSERT_TRUE(engine().scenes().LoadNow("First"));
    LongLived* first = LongLived::Instance();
    EXPECT_EQ(first->gameObject().scene(), &engine().scenes().dontDestroyOnLoad());

    ASSERT_TRUE(engine().scenes().LoadNow("Second"));
    // The Step lets the duplicate's removal finish before the lookups below.
    Step();
    EXPECT_EQ(LongLived::Instance(), first);
    EXPECT_FALSE(first->destroyed()) << "survived the load";
    EXPECT_EQ(engine().scenes().dontDestroyOnLoad().Find("MoreServices"), nullptr);
    EXPECT_EQ(engine().scenes().active().Find("MoreServices"), nullptr);
    EXPECT_NE(engine().scenes().active().Find("Scenery"), nullptr);
}

TEST_F(GenericSingletonClassTest, InstanceFindsOrCreatesOne) {
    GameObject* holder = MakeObject("Holder");
    GameObject* child = MakeObject("Child", holder);
    auto detached = MakeDetached("Unregistered");
    LongLived* onChild = detached->AddComponent<LongLived>();
    // The component ends up below Child, which is itself below Holder, so the expected result does
    // not sit on a root object.
    Attach(detached, child);
    EXPECT_EQ(LongLived::Instance(), onChild);

    Destroy(&onChild->gameObject());
    Step();
    // With the old component destroyed, the lookup has to build a new one, awake it once and
    // return the same one on the next call.
    LongLived* created = LongLived::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_NE(created, onChild);
    EXPECT_EQ(created->gameObject().name(), "LongLived");
    EXPECT_EQ(created->awakes, 1);
    EXPECT_EQ(LongLived::Instance(), created);
}

} // namespace
} // namespace wt
