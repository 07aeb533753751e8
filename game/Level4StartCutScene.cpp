#include "Level4StartCutScene.h"

#include "ads/AdHooks.h"
#include "EventManager.h"
#include "StorySteps.h"

namespace wt {

void Level4StartCutScene::Describe(TypeBuilder<Level4StartCutScene>& t) {
    t.Field("startCutSceneCameras", &Level4StartCutScene::startCutSceneCameras);
    t.Field("allCams", &Level4StartCutScene::allCams);
    t.Field("heli", &Level4StartCutScene::heli);
    t.Field("startText", &Level4StartCutScene::startText);
    t.Field("SkipButton", &Level4StartCutScene::SkipButton);
    t.Method("OnCameraEnd", &Level4StartCutScene::OnCameraEnd);
    t.Method("HideStartCutScene", &Level4StartCutScene::HideStartCutScene);
    t.Method("WatchVideoToSkipIntro", &Level4StartCutScene::WatchVideoToSkipIntro);
    t.Method("OnSkipIntroVideoComplete", &Level4StartCutScene::OnSkipIntroVideoComplete);
}

void Level4StartCutScene::Start() {
    EventManager::onCameraEnd.Add(this, &Level4StartCutScene::OnCameraEnd);
    StartCoroutine(WaitForStartCutScene());
}

void Level4StartCutScene::OnDisable() {
    EventManager::onCameraEnd.Remove(this, &Level4StartCutScene::OnCameraEnd);
}

void Level4StartCutScene::OnCameraEnd() { isCamEnd = true; }

void Level4StartCutScene::ShowShot(std::size_t shot, bool shown) {
    if (shot < startCutSceneCameras.size()) SetActive(startCutSceneCameras[shot], shown);
}

Sequence Level4StartCutScene::NextShot(std::size_t shot) {
    isCamEnd = false;
    ShowShot(shot, true);
    co_await WaitUntil([this] { return isCamEnd; });
}

Sequence Level4StartCutScene::WaitForStartCutScene() {
    SetActive(SkipButton, true);
    co_await WaitUntil([this] { return isCamEnd; });
    isCamEnd = false;
    ShowShot(1, true);
    co_await WaitForSeconds(kShot1Hold);
    co_await NextShot(2);
    co_await NextShot(3);
    SetActive(startText, false);
    co_await NextShot(4);
    SetActive(heli, true);
    co_await NextShot(5);
    ShowShot(4, false);
    SkipCutScene();
}

void Level4StartCutScene::SkipCutScene() {
    SetActive(SkipButton, false);
    EventManager::onFadeIn.Add(this, &Level4StartCutScene::HideStartCutScene);
    story::StartFade();
}

void Level4StartCutScene::OnSkipIntroVideoComplete() {
    AdHooks::Granted(this, &Level4StartCutScene::OnSkipIntroVideoComplete);
    SkipCutScene();
}

void Level4StartCutScene::WatchVideoToSkipIntro() {
    AdHooks::Rewarded(this, &Level4StartCutScene::OnSkipIntroVideoComplete, "Lvl_4Strt_skipIntro");
}

void Level4StartCutScene::HideStartCutScene() {
    EventManager::onLevelStart.Invoke();
    SetActive(allCams, false);
    gameObject().SetActive(false);
}

} // namespace wt
