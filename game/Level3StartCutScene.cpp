#include "Level3StartCutScene.h"

#include "ads/AdHooks.h"
#include "EventManager.h"
#include "StorySteps.h"

namespace wt {

void Level3StartCutScene::Describe(TypeBuilder<Level3StartCutScene>& t) {
    t.Field("cam1", &Level3StartCutScene::cam1);
    t.Field("cam2", &Level3StartCutScene::cam2);
    t.Field("travlingCharacter", &Level3StartCutScene::travlingCharacter);
    t.Field("SkipButton", &Level3StartCutScene::SkipButton);
    t.Method("CameraEnd", &Level3StartCutScene::CameraEnd);
    t.Method("HideStartCutScene", &Level3StartCutScene::HideStartCutScene);
    t.Method("WatchVideoToSkipIntro", &Level3StartCutScene::WatchVideoToSkipIntro);
    t.Method("OnSkipIntroVideoComplete", &Level3StartCutScene::OnSkipIntroVideoComplete);
}

void Level3StartCutScene::Start() {
    EventManager::onCameraEnd.Add(this, &Level3StartCutScene::CameraEnd);
    StartCoroutine(StartCutScene());
}

void Level3StartCutScene::OnDisable() { EventManager::onCameraEnd.Remove(this, &Level3StartCutScene::CameraEnd); }

void Level3StartCutScene::CameraEnd() { isCamEnd = true; }

Sequence Level3StartCutScene::StartCutScene() {
    SetActive(SkipButton, true);
    co_await WaitUntil([this] { return isCamEnd; });
    isCamEnd = false;
    SetActive(travlingCharacter, true);
    SetActive(cam2, true);
    SetActive(cam1, false);
    co_await WaitUntil([this] { return isCamEnd; });
    SkipCutScene();
}

void Level3StartCutScene::SkipCutScene() {
    SetActive(SkipButton, false);
    isCamEnd = false;
    EventManager::onFadeIn.Add(this, &Level3StartCutScene::HideStartCutScene);
    story::StartFade();
}

void Level3StartCutScene::OnSkipIntroVideoComplete() {
    AdHooks::Granted(this, &Level3StartCutScene::OnSkipIntroVideoComplete);
    SkipCutScene();
}

void Level3StartCutScene::WatchVideoToSkipIntro() {
    AdHooks::Rewarded(this, &Level3StartCutScene::OnSkipIntroVideoComplete, "Lvl_3Strt_skipIntro");
}

void Level3StartCutScene::HideStartCutScene() {
    EventManager::onLevelStart.Invoke();
    gameObject().SetActive(false);
}

} // namespace wt
