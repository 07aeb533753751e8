/*
 * Steps through the camera list after the first shot, holding shot 1 for a fixed time and ending
 * shots 2 to 5 on a camera end.
 */
#include "Level4StartCutScene.h"

#include "EventManager.h"
#include "StorySteps.h"

namespace wt {

void Level4StartCutScene::Describe(TypeBuilder<Level4StartCutScene>& t) {
    t.Field("startCutSceneCameras", &Level4StartCutScene::startCutSceneCameras);
    t.Field("allCams", &Level4StartCutScene::allCams);
    t.Field("heli", &Level4StartCutScene::heli);
    t.Field("startText", &Level4StartCutScene::startText);
    DescribeOpening(t, "OnCameraEnd");
}

// Clears the flag before showing the camera, so an end left over from an earlier shot cannot
// finish this one.
Sequence Level4StartCutScene::NextShot(std::size_t shot) {
    isCameraEnd = false;
    story::ShowShot(startCutSceneCameras, shot, true);
    co_await WaitForCameraEnd();
}

Sequence Level4StartCutScene::FurtherShots() {
    isCameraEnd = false;
    story::ShowShot(startCutSceneCameras, 1, true);
    co_await WaitForSeconds(kShot1Hold);
    co_await NextShot(2);
    co_await NextShot(3);
    SetActive(startText, false);
    co_await NextShot(4);
    SetActive(heli, true);
    co_await NextShot(5);
    story::ShowShot(startCutSceneCameras, 4, false);
}

// Most cameras are never switched off one by one, so allCams goes off here as a whole, after the
// level start is raised.
void Level4StartCutScene::HideStartCutScene() {
    EventManager::Raise(EventManager::onLevelStart);
    SetActive(allCams, false);
    gameObject().SetActive(false);
}

} // namespace wt
