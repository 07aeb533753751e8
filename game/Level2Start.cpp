/*
 * Switches from camera1 to camera2 and swaps the character groups when a camera end arrives.
 * OpeningCutScene drives the sequence: it calls FurtherShots after the first shot, then
 * SkipCutScene, which a rewarded skip also reaches.
 */
#include "Level2Start.h"

#include "ActiveState.h"
#include "AdService.h"
#include "EventManager.h"

namespace wt {

void Level2Start::Describe(TypeBuilder<Level2Start>& t) {
    t.Field("camera1", &Level2Start::camera1);
    t.Field("camera2", &Level2Start::camera2);
    t.Field("PlaningCharaters", &Level2Start::PlaningCharaters);
    t.Field("MovingToJeepCharacters", &Level2Start::MovingToJeepCharacters);
    t.Method("ActivateMovingCharacters", &Level2Start::ActivateMovingCharacters);
    DescribeOpening(t, "CameraEnd");
}

void Level2Start::OnDisable() {
    OpeningCutScene::OnDisable();
    if (AdService* ads = AdService::Instance()) ads->SetDelegateToNull_AtNoReward();
}

// The swap runs on a repeated camera end too; it only sets the same two states again.
void Level2Start::CameraEnd() {
    OpeningCutScene::CameraEnd();
    ActivateMovingCharacters();
}

void Level2Start::ActivateMovingCharacters() {
    SetActive(PlaningCharaters, false);
    SetActive(MovingToJeepCharacters, true);
}

Sequence Level2Start::FurtherShots() {
    isCameraEnd = false;
    SetActive(camera2, true);
    SetActive(camera1, false);
    co_await WaitForCameraEnd();
}

void Level2Start::SkipCutScene() {
    OpeningCutScene::SkipCutScene();
    // A camera end arriving during the fade can then no longer set isCameraEnd or swap the
    // characters.
    cameraEnd_.Reset();
}

} // namespace wt
