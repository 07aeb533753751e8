/*
 * Plays the cutscene as one coroutine that goes from timed waits to waits on a flag raised by the
 * camera-end event. After the last shot it switches on a fade object and leaves the rest to the
 * fade-in event, which calls LoadMenu. Skipping, directly or after a rewarded video, joins the
 * same fade path, so the shots are hidden and the loading screen opened in one place.
 */
#include "ModeSelectCutScene.h"

#include "Splash.h"
#include "game/AdHooks.h"
#include "game/ActiveState.h"
#include "game/AudioManager.h"
#include "game/EventManager.h"
#include "game/GameData.h"

namespace wt {

void ModeSelectCutScene::Describe(TypeBuilder<ModeSelectCutScene>& t) {
    t.Field("fadeInPanel", &ModeSelectCutScene::fadeInPanel);
    t.Field("fadeOutPaenl", &ModeSelectCutScene::fadeOutPaenl);
    t.Field("loadingMenu", &ModeSelectCutScene::loadingMenu);
    t.Field("fadeInOut", &ModeSelectCutScene::fadeInOut);
    t.Field("cutScenes", &ModeSelectCutScene::cutScenes);
    t.Field("isCamEnd", &ModeSelectCutScene::isCamEnd);
    t.Field("skipButton", &ModeSelectCutScene::skipButton);
    t.Method("OnCameraEnd", &ModeSelectCutScene::OnCameraEnd);
    t.Method("SkipCutScene", &ModeSelectCutScene::SkipCutScene);
    t.Method("LoadMenu", &ModeSelectCutScene::LoadMenu);
    t.Method("WatchVideoToSkipIntro", &ModeSelectCutScene::WatchVideoToSkipIntro);
    t.Method("OnSkipIntroVideoComplete", &ModeSelectCutScene::OnSkipIntroVideoComplete);
}

void ModeSelectCutScene::Start() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->StopMusic();
    cameraEnd_ = EventManager::onCameraEnd.Add(this, &ModeSelectCutScene::OnCameraEnd);
    Splash::ReadAheadSceneOf(loadingMenu.get()); // the cutscene always ends in the menu
    StartCoroutine(Play());
}

void ModeSelectCutScene::OnDisable() { cameraEnd_.Reset(); }

void ModeSelectCutScene::Show(int shot, bool shown) {
    // A list shorter than kShots is tolerated: with three entries, shot 3 fails this test and
    // nothing is shown, though NextShot still waits for a camera end. The index must not be
    // negative.
    if (shot < static_cast<int>(cutScenes.size())) SetActive(cutScenes[shot], shown);
}

Sequence ModeSelectCutScene::Play() {
    SkipButton_AD();
    co_await WaitForSeconds(kOpeningSeconds);
    SetActive(fadeOutPaenl, false);
    SetActive(fadeInPanel, true);
    co_await WaitForSeconds(kFadeSeconds);
    // Reached about 16.5 seconds in (14 + 2.5); shot 0 gives way to shot 1 before the fade panel
    // is switched off.
    Show(0, false);
    Show(1, true);
    SetActive(fadeInPanel, false);
    co_await WaitUntil([this] { return isCamEnd; });
    for (int shot = 2; shot < kShots; ++shot) co_await NextShot(shot);
    isCamEnd = false;
    FadeToMenu();
}

Sequence ModeSelectCutScene::NextShot(int shot) {
    // Cleared before the new shot appears, so the end of the previous shot cannot satisfy the wait
    // below.
    isCamEnd = false;
    Show(shot - 1, false);
    Show(shot, true);
    co_await WaitUntil([this] { return isCamEnd; });
}

void ModeSelectCutScene::FadeToMenu() {
    // Subscribed before the fade object is switched on, so a fade-in raised during activation
    // still reaches LoadMenu.
    loadMenu_.Add(EventManager::onFadeIn.Add(this, &ModeSelectCutScene::LoadMenu));
    SetActive(fadeInOut, true);
}

void ModeSelectCutScene::OnCameraEnd() { isCamEnd = true; }

void ModeSelectCutScene::SkipCutScene() {
    loadMenu_.Add(EventManager::onFadeIn.Add(this, &ModeSelectCutScene::LoadMenu));
    SetActive(skipButton, false);
    SetActive(fadeInOut, true);
    SkipCutScene_Event();
}

void ModeSelectCutScene::LoadMenu() {
    // A skip can arrive during any shot, so the whole list is hidden, not just one entry.
    for (const Ref<GameObject>& shot : cutScenes) SetActive(shot, false);
    GameData::AfterOverView(1);
    SetActive(loadingMenu, true);
    LoadMenu_Event();
}

void ModeSelectCutScene::WatchVideoToSkipIntro() {
    AdHooks::Rewarded(this, &ModeSelectCutScene::OnSkipIntroVideoComplete, "Skip_Intro");
}

void ModeSelectCutScene::OnSkipIntroVideoComplete() {
    RemoveSkipReward_AD();
    SkipCutScene();
}

void ModeSelectCutScene::SkipButton_AD() { SetActive(skipButton, AdHooks::IsOn(&RemoteConfig::Rewarded_skip_intro)); }

void ModeSelectCutScene::RemoveSkipReward_AD() {
    // The same object and method pair that WatchVideoToSkipIntro gives to AdHooks::Rewarded; keep
    // the two calls in step.
    AdHooks::Granted(this, &ModeSelectCutScene::OnSkipIntroVideoComplete);
}

void ModeSelectCutScene::SkipCutScene_Event() { AdHooks::Event("Custscene_Skip_clk"); }

void ModeSelectCutScene::LoadMenu_Event() { AdHooks::Event("Level_selection_Screen"); }

} // namespace wt
