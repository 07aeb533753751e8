#include "Level1StartCutScene.h"

#include "ads/AdHooks.h"
#include "EventManager.h"
#include "StorySteps.h"
#include "engine/Debug.h"

namespace wt {

void Level1StartCutScene::Describe(TypeBuilder<Level1StartCutScene>& t) {
    t.Field("camera1", &Level1StartCutScene::camera1);
    t.Field("camera2", &Level1StartCutScene::camera2);
    t.Field("PlaningCharaters", &Level1StartCutScene::PlaningCharaters);
    t.Field("MovingToJeepCharacters", &Level1StartCutScene::MovingToJeepCharacters);
    t.Field("cutSceneMusic", &Level1StartCutScene::cutSceneMusic);
    t.Field("SkipButton", &Level1StartCutScene::SkipButton);
    t.Field("PlayrCars", &Level1StartCutScene::PlayrCars);
    t.Method("CameraEnd", &Level1StartCutScene::CameraEnd);
    t.Method("ActivateMovingCharacters", &Level1StartCutScene::ActivateMovingCharacters);
    t.Method("HideStartCutScene", &Level1StartCutScene::HideStartCutScene);
    t.Method("WatchVideoToSkipIntro", &Level1StartCutScene::WatchVideoToSkipIntro);
    t.Method("OnSkipIntroVideoComplete", &Level1StartCutScene::OnSkipIntroVideoComplete);
}

void Level1StartCutScene::Start() {
    isCameraEnd = false;
    EventManager::onCameraEnd.Add(this, &Level1StartCutScene::CameraEnd);
    EventManager::onEnableCameraObjects.Add(this, &Level1StartCutScene::ActivateMovingCharacters);
    story::ShowPlayerModel(PlayrCars);
    StartCoroutine(StartCutScene());
}

void Level1StartCutScene::OnDisable() {
    // The whole events go, other scripts' subscriptions with them: later levels rely on a clean slate.
    EventManager::onCameraEnd.Clear();
    EventManager::onEnableCameraObjects.Clear();
}

void Level1StartCutScene::CameraEnd() { isCameraEnd = true; }

void Level1StartCutScene::ActivateMovingCharacters() {
    SetActive(PlaningCharaters, false);
    SetActive(MovingToJeepCharacters, true);
}

Sequence Level1StartCutScene::StartCutScene() {
    SetActive(SkipButton, true);
    co_await WaitUntil([this] { return isCameraEnd; });
    isCameraEnd = false;
    SetActive(cutSceneMusic, true);
    SetActive(camera2, true);
    SetActive(camera1, false);
    co_await WaitUntil([this] { return isCameraEnd; });
    SkipCutScene();
}

void Level1StartCutScene::SkipCutScene() {
    isCameraEnd = false;
    SetActive(SkipButton, false);
    EventManager::onFadeIn.Add(this, &Level1StartCutScene::HideStartCutScene);
    story::StartFade();
}

void Level1StartCutScene::OnSkipIntroVideoComplete() {
    AdHooks::Granted(this, &Level1StartCutScene::OnSkipIntroVideoComplete);
    SkipCutScene();
}

void Level1StartCutScene::WatchVideoToSkipIntro() {
    AdHooks::Rewarded(this, &Level1StartCutScene::OnSkipIntroVideoComplete, "Lvl_1Strt_skipIntro");
}

void Level1StartCutScene::HideStartCutScene() {
    Debug::Log("HideStartCutScene");
    EventManager::onLevelStart.Invoke();
    gameObject().SetActive(false);
}

} // namespace wt
