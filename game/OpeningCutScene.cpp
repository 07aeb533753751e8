#include "OpeningCutScene.h"

#include "AdHooks.h"
#include "EventManager.h"
#include "StorySteps.h"

namespace wt {

void OpeningCutScene::Start() {
    EventManager::onCameraEnd.Add(this, &OpeningCutScene::CameraEnd);
    StartCoroutine(StartCutScene());
}

void OpeningCutScene::OnDisable() { EventManager::onCameraEnd.Remove(this, &OpeningCutScene::CameraEnd); }

void OpeningCutScene::CameraEnd() { isCameraEnd = true; }

WaitAwaiter OpeningCutScene::WaitForCameraEnd() {
    return WaitUntil([this] { return isCameraEnd; });
}

Sequence OpeningCutScene::StartCutScene() {
    SetActive(SkipButton, true);
    co_await WaitForCameraEnd();
    co_await FurtherShots();
    SkipCutScene();
}

Sequence OpeningCutScene::FurtherShots() { co_return; }

void OpeningCutScene::SkipCutScene() {
    isCameraEnd = false;
    FadeToLevel();
}

void OpeningCutScene::FadeToLevel() {
    SetActive(SkipButton, false);
    EventManager::onFadeIn.Add(this, &OpeningCutScene::HideStartCutScene);
    story::StartFade();
}

void OpeningCutScene::OnSkipIntroVideoComplete() {
    AdHooks::Granted(this, &OpeningCutScene::OnSkipIntroVideoComplete);
    SkipCutScene();
}

void OpeningCutScene::WatchVideoToSkipIntro() {
    AdHooks::Rewarded(this, &OpeningCutScene::OnSkipIntroVideoComplete, skipPlacement_);
}

void OpeningCutScene::HideStartCutScene() {
    EventManager::onLevelStart.Invoke();
    gameObject().SetActive(false);
}

} // namespace wt
