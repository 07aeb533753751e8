/*
 * Turns the game-end event into a fade whose fade-in opens the level-complete screen through
 * LevelEnd.
 */
#include "Level5End.h"

#include "EventManager.h"
#include "StorySteps.h"

namespace wt {

void Level5End::Describe(TypeBuilder<Level5End>& t) {
    t.Method("OnGameEnd", &Level5End::OnGameEnd);
    t.Method("LevelCompleteUI", &Level5End::LevelCompleteUI);
    t.Method("ShowAdscreen", &Level5End::ShowAdscreen);
}

void Level5End::OnEnable() { gameEnd_ = EventManager::onGameEnd.Add(this, &Level5End::OnGameEnd); }

void Level5End::OnDisable() { gameEnd_.Reset(); }

void Level5End::OnGameEnd() {
    story::ShowHud(false);
    CompleteOnNextFadeIn();
    story::StartFade();
    // Given up after the first event, so a second game end starts no second fade.
    gameEnd_.Reset();
}

} // namespace wt
