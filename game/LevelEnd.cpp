/*
 * Opens the level-complete screen 0.1 seconds after either entry point is called, using one shared
 * coroutine.
 */
#include "LevelEnd.h"

#include "EventManager.h"
#include "StorySteps.h"

namespace wt {

void LevelEnd::LevelCompleteUI() { StartCoroutine(WaitForComplete()); }
void LevelEnd::ShowAdscreen() { StartCoroutine(WaitForComplete()); }

void LevelEnd::CompleteOnNextFadeIn() {
    levelCompleteUI_.Add(EventManager::onFadeIn.Add(this, &LevelEnd::LevelCompleteUI));
}

Sequence LevelEnd::WaitForComplete() {
    co_await WaitForSeconds(kCompleteDelay);
    story::OpenLevelComplete();
    // Dropped once the screen is open, so later fade-ins do not open it again.
    levelCompleteUI_.Drop();
}

} // namespace wt
