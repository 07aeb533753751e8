#include "Level2Start.h"

#include "ads/AdHooks.h"
#include "EventManager.h"
#include "StorySteps.h"

namespace wt {

void Level2Start::Describe(TypeBuilder<Level2Start>& t) {
    t.Field("camera1", &Level2Start::camera1);
    t.Field("camera2", &Level2Start::camera2);
    t.Field("PlaningCharaters", &Level2Start::PlaningCharaters);
    t.Field("MovingToJeepCharacters", &Level2Start::MovingToJeepCharacters);
    t.Field("SkipButton", &Level2Start::SkipButton);
    t.Method("CameraEnd", &Level2Start::CameraEnd);
    t.Method("ActivateMovingCharacters", &Level2Start::ActivateMovingCharacters);
    t.Method("HideStartCutScene", &Level2Start::HideStartCutScene);
    t.Method("WatchVideoToSkipIntro", &Level2Start::WatchVideoToSkipIntro);
    t.Method("OnSkipIntroVideoComplete", &Level2Start::OnSkipIntroVideoComplete);
}

void Level2Start::Start() {
    EventManager::onCameraEnd.Add(this, &Level2Start::CameraEnd);
    StartCoroutine(StartCutScene());
}

void Level2Start::OnDisable() {
    EventManager::onCameraEnd.Remove(this, &Level2Start::CameraEnd);
    if (AdsManager* ads = AdsManager::Instance()) ads->SetDelegateToNull_AtNoReward();
}

void Level2Start::CameraEnd() {
    isCameraEnd = true;
    ActivateMovingCharacters();
}

void Level2Start::ActivateMovingCharacters() {
    SetActive(PlaningCharaters, false);
    SetActive(MovingToJeepCharacters, true);
}

Sequence Level2Start::StartCutScene() {
    SetActive(SkipButton, true);
    co_await WaitUntil([this] { return isCameraEnd; });
    isCameraEnd = false;
    SetActive(camera2, true);
    SetActive(camera1, false);
    co_await WaitUntil([this] { return isCameraEnd; });
    SkipCutScene();
}

void Level2Start::SkipCutScene() {
    isCameraEnd = false;
    SetActive(SkipButton, false);
    EventManager::onFadeIn.Add(this, &Level2Start::HideStartCutScene);
    story::StartFade();
    EventManager::onCameraEnd.Remove(this, &Level2Start::CameraEnd);
}

void Level2Start::OnSkipIntroVideoComplete() {
    AdHooks::Granted(this, &Level2Start::OnSkipIntroVideoComplete);
    SkipCutScene();
}

void Level2Start::WatchVideoToSkipIntro() {
    AdHooks::Rewarded(this, &Level2Start::OnSkipIntroVideoComplete, "Lvl_2Strt_skipIntro");
}

void Level2Start::HideStartCutScene() {
    EventManager::onLevelStart.Invoke();
    gameObject().SetActive(false);
}

} // namespace wt
