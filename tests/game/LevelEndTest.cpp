/*
 * Checks how the end of a level leads to the complete screen, with a plain object standing in for
 * that screen. ShowAdscreen, or a fade that follows onGameEnd, starts a wait of kCompleteDelay,
 * after which the screen is activated through UIManager.
 */
#include "game/LevelEnd.h"

#include <gtest/gtest.h>

#include <functional>

#include "GameWorld.h"
#include "game/EventManager.h"
#include "game/Level3End.h"
#include "game/Level4End.h"
#include "game/Level5End.h"
#include "game/Level_2.h"
#include "game/UIManager.h"

namespace wt {
namespace {

class LevelEndTest : public GameWorld {
protected:
    // The screen must start inactive, since the tests read its active flag to see whether a level
    // end has opened it.
    LevelEndTest() {
        auto* ui = MakeObjectWith<UIManager>("UI");
        screen = MakeObject("LevelComplete");
        screen->SetActive(false);
        ui->levelCompleteUI = screen;
    }

    GameObject* screen = nullptr;
};

TEST_F(LevelEndTest, EveryLevelEndOpensTheCompleteScreenAMomentAfterTheAdvertScreen) {
    const std::function<LevelEnd*()> ends[] = {
        [&] { return MakeObjectWith<Level_2>("Level_2"); }, [&] { return MakeObjectWith<Level3End>("Level3End"); },
        [&] { return MakeObjectWith<Level4End>("Level4End"); }, [&] { return MakeObjectWith<Level5End>("Level5End"); }};
    for (const auto& make : ends) {
        LevelEnd* end = make();
        SCOPED_TRACE(end->typeName());
        Step();
        end->ShowAdscreen();
        Step();
        EXPECT_FALSE(screen->activeSelf());
        // The extra 0.05 seconds puts the check just past the delay and not on its edge.
        StepSeconds(LevelEnd::kCompleteDelay + 0.05);
        EXPECT_TRUE(screen->activeSelf());
        screen->SetActive(false);
        // Removes this level end before the next is made, so the screen can only be opened by the
        // one under test.
        Destroy(&end->gameObject());
        Step();
    }
}

TEST_F(LevelEndTest, OnlyTheFirstFadeAfterTheEndOpensTheCompleteScreen) {
    MakeObjectWith<Level5End>("Level5End");
    Step();
    // The end has to be raised before the fade, because it is what makes the next fade open the
    // screen. That fade uses it up, so the second one below does nothing.
    EventManager::Raise(EventManager::onGameEnd);
    EventManager::Raise(EventManager::onFadeIn);
    StepSeconds(LevelEnd::kCompleteDelay + 0.05);
    ASSERT_TRUE(screen->activeSelf());
    screen->SetActive(false);
    EventManager::Raise(EventManager::onFadeIn);
    StepSeconds(1);
    EXPECT_FALSE(screen->activeSelf()) << "a later fade, on the way to the next level, leaves it closed";
}

} // namespace
} // namespace wt
