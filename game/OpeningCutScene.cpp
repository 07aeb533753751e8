/*
 * Runs an opening as a coroutine: first shot, FurtherShots, then SkipCutScene, which fades to the
 * level. Camera ends arrive through isCameraEnd, and a rewarded skip enters at SkipCutScene
 * directly.
 */
#include "OpeningCutScene.h"

#include "AdHooks.h"
#include "EventManager.h"
#include "StorySteps.h"

namespace wt {

void OpeningCutScene::Start() {
    // CameraEnd is virtual, so a level's override is what the event calls.
    cameraEnd_ = EventManager::onCameraEnd.Add(this, &OpeningCutScene::CameraEnd);
    StartCoroutine(StartCutScene());
}

void OpeningCutScene::OnDisable() { cameraEnd_.Reset(); }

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

// An override that waits for another camera end must clear isCameraEnd first: it is still true
// from the first shot.
Sequence OpeningCutScene::FurtherShots() { co_return; }

void OpeningCutScene::SkipCutScene() {
    isCameraEnd = false;
    FadeToLevel();
}

void OpeningCutScene::FadeToLevel() {
    SetActive(SkipButton, false);
    // Subscribed before the fade starts, so its fade-in finds the handler in place.
    hideCutScene_.Add(EventManager::onFadeIn.Add(this, &OpeningCutScene::HideStartCutScene));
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
    EventManager::Raise(EventManager::onLevelStart);
    gameObject().SetActive(false);
}

} // namespace wt
