/*
 * Gives other scripts one shared place to reach the scene's HUD and panels, and runs pausing and
 * resuming. GamePause calls the interstitial hook, then ShowPausePanel starts a coroutine that
 * waits, opens the panel, reports the event and stops game time. GameResume closes the panel and
 * starts time again.
 */
#include "UIManager.h"

#include <string>

#include "GameData.h"
#include "AdHooks.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace wt {

void UIManager::Describe(TypeBuilder<UIManager>& t) {
    t.Field("_2xUpgrade", &UIManager::_2xUpgrade);
    t.Field("_4xUpgrade", &UIManager::_4xUpgrade);
    t.Field("_4xHand", &UIManager::_4xHand);
    t.Field("_use4xPopup", &UIManager::_use4xPopup);
    t.Field("playerUI", &UIManager::playerUI);
    t.Field("startEngineButton", &UIManager::startEngineButton);
    t.Field("levelCompleteUI", &UIManager::levelCompleteUI);
    t.Field("feulIsLow", &UIManager::feulIsLow);
    t.Field("loadingMenu", &UIManager::loadingMenu);
    t.Field("loadingGamePlay", &UIManager::loadingGamePlay);
    t.Field("pausePanel", &UIManager::pausePanel);
    t.Field("levelCount", &UIManager::levelCount);
    t.Field("fadeInout", &UIManager::fadeInout);
    t.Field("red_adIcon", &UIManager::red_adIcon);
    t.Field("redoButton", &UIManager::redoButton);
    t.Method("Update_UpgradeEngineUI", &UIManager::Update_UpgradeEngineUI);
    t.Method("GamePause", &UIManager::GamePause);
    t.Method("ShowPausePanel", &UIManager::ShowPausePanel);
    t.Method("GameResume", &UIManager::GameResume);
}

void UIManager::Awake() {
    if (!instance) instance = this;
}

void UIManager::Start() {
    // Level numbers count from 0, so level 0 is shown as 1.
    if (levelCount) levelCount->text = std::to_string(GameData::CurrentLevelNo() + 1);
    SetRedoAdIcon();
}

// The two objects get opposite states, so one call leaves just one of them on.
void UIManager::Update_UpgradeEngineUI(bool upgraded) {
    SetActive(_2xUpgrade, !upgraded);
    SetActive(_4xUpgrade, upgraded);
}

void UIManager::GamePause() {
    GamePause_AD();
    ShowPausePanel();
}

// Pauses without the interstitial call, and returns at once: the panel and the freeze come after
// kPauseDelay.
void UIManager::ShowPausePanel() { StartCoroutine(PauseSequence()); }

Sequence UIManager::PauseSequence() {
    co_await WaitForSeconds(kPauseDelay);
    SetActive(pausePanel, true);
    Pause_Event();
    // Comes last, so the game keeps running through the delay and freezes only with the panel up.
    Time::SetTimeScale(0);
}

void UIManager::GameResume() {
    SetActive(pausePanel, false);
    // Sets the scale to 1 outright, not to what it was before the pause.
    Time::SetTimeScale(1);
}

// The icon follows the same kind of config switch the ad hooks use, read when Start runs.
void UIManager::SetRedoAdIcon() { SetActive(red_adIcon, AdHooks::IsOn(&RemoteConfig::Inter_redo_btn)); }

void UIManager::GamePause_AD() { AdHooks::Interstitial(&RemoteConfig::Inter_pause_btn, "Inter_pause_btn"); }

void UIManager::Pause_Event() { AdHooks::Event("Pause_clk"); }

} // namespace wt
