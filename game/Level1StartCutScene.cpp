#include "Level1StartCutScene.h"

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
    t.Field("PlayrCars", &Level1StartCutScene::PlayrCars);
    t.Method("ActivateMovingCharacters", &Level1StartCutScene::ActivateMovingCharacters);
    DescribeOpening(t, "CameraEnd");
}

void Level1StartCutScene::Start() {
    isCameraEnd = false;
    enableObjects_ = EventManager::onEnableCameraObjects.Add(this, &Level1StartCutScene::ActivateMovingCharacters);
    story::ShowPlayerModel(PlayrCars);
    OpeningCutScene::Start();
}

void Level1StartCutScene::OnDisable() {
    // The whole events go, other scripts' subscriptions with them: later levels rely on a clean slate.
    EventManager::Clear(EventManager::onCameraEnd);
    EventManager::Clear(EventManager::onEnableCameraObjects);
}

void Level1StartCutScene::ActivateMovingCharacters() {
    SetActive(PlaningCharaters, false);
    SetActive(MovingToJeepCharacters, true);
}

Sequence Level1StartCutScene::FurtherShots() {
    isCameraEnd = false;
    SetActive(cutSceneMusic, true);
    SetActive(camera2, true);
    SetActive(camera1, false);
    co_await WaitForCameraEnd();
}

void Level1StartCutScene::HideStartCutScene() {
    Debug::Log("HideStartCutScene");
    OpeningCutScene::HideStartCutScene();
}

} // namespace wt
