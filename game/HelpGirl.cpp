/*
 * Plays the scene in which the girl's jeep is taken in tow, as one coroutine paced by events.
 * StartCutScene subscribes to the fade-in and starts the coroutine, which waits for canStart, then
 * steps through the cameras, with each step waiting for cameraEnd. AttachTow makes the tow
 * visible, and StopCutScene is the shared ending for the full scene and for both ways of skipping
 * it.
 */
#include "HelpGirl.h"

#include "AdHooks.h"
#include "engine/Debug.h"

#include "EventManager.h"
#include "GameManager.h"
#include "StorySteps.h"
#include "engine/PlayerPrefs.h"

namespace wt {

void HelpGirl::Describe(TypeBuilder<HelpGirl>& t) {
    t.Field("pathFollower", &HelpGirl::pathFollower);
    t.Field("girlAimator", &HelpGirl::girlAimator);
    t.Field("CutsceneCameras", &HelpGirl::CutsceneCameras);
    t.Field("cutSceneObjects", &HelpGirl::cutSceneObjects);
    t.Field("checkPointsAfterTochain", &HelpGirl::checkPointsAfterTochain);
    t.Field("DeAttachPoint", &HelpGirl::DeAttachPoint);
    t.Field("playerResetPoint", &HelpGirl::playerResetPoint);
    t.Field("cutsceneCameras", &HelpGirl::cutsceneCameras);
    t.Field("SkipButton", &HelpGirl::SkipButton);
    t.Method("StartCutScene", &HelpGirl::StartCutScene);
    t.Method("Start_CutScene", &HelpGirl::Start_CutScene);
    t.Method("CutSceneCameraEnd", &HelpGirl::CutSceneCameraEnd);
    t.Method("ActivateCameras", &HelpGirl::ActivateCameras);
    t.Method("StopGirWalk", &HelpGirl::StopGirWalk);
    t.Method("StopCutScene", &HelpGirl::StopCutScene);
    t.Method("SkipCutScene", &HelpGirl::SkipCutScene);
    t.Method("WatchVideoToSkipIntro", &HelpGirl::WatchVideoToSkipIntro);
    t.Method("OnSkipIntroVideoComplete", &HelpGirl::OnSkipIntroVideoComplete);
}

void HelpGirl::OnDisable() {
    cameraEndSubscriptions_.Drop();
    startCutScene_.Drop();
}

void HelpGirl::StartCutScene() {
    // Subscribed before the coroutine starts, so a fade-in that follows at once is still caught.
    startCutScene_.Add(EventManager::onFadeIn.Add(this, &HelpGirl::Start_CutScene));
    StartCoroutine(StartGirlHelpCutScene());
}

void HelpGirl::Start_CutScene() { canStart = true; }
void HelpGirl::CutSceneCameraEnd() { cameraEnd = true; }

void HelpGirl::ActivateCameras(int index) {
    // Exactly the camera at the index is on and the rest are off. An index outside the list turns
    // them all off.
    for (std::size_t k = 0; k < cutsceneCameras.size(); ++k)
        SetActive(cutsceneCameras[k], static_cast<int>(k) == index);
}

void HelpGirl::SetJeepInterpolation(bool interpolate) {
    JeepController* jeep = JeepController::instance.get();
    if (!jeep || !jeep->vehicleController) return;
    if (Rigidbody* body = jeep->vehicleController->rigidbody())
        body->SetInterpolation(interpolate ? RigidbodyInterpolation::Interpolate : RigidbodyInterpolation::None);
}

Sequence HelpGirl::StartGirlHelpCutScene() {
    if (girlAimator) girlAimator->SetBool("idle", true);
    // Interpolation stays off for the length of the scene, and StopCutScene turns it on again.
    SetJeepInterpolation(false);
    co_await WaitUntil([this] { return canStart; });
    story::ShowHud(false);
    // Set before the jeep is reset, so the scene's own reset point is already in place when
    // ResetJeep runs.
    if (GameManager* game = GameManager::instance.get()) game->playerRespawnPoint = playerResetPoint;
    if (JeepController* jeep = JeepController::instance.get()) jeep->ResetJeep();
    cameraEndSubscriptions_.Add(EventManager::onCameraEnd.Add(this, &HelpGirl::CutSceneCameraEnd));
    co_await WaitForSeconds(0.5);
    SetActive(SkipButton, true);
    SetActive(CutsceneCameras, true);
    if (pathFollower) pathFollower->SetEnabled(true);
    if (girlAimator) {
        girlAimator->SetBool("idle", false);
        girlAimator->SetBool("walk", true);
    }
    co_await WaitUntil([this] { return cameraEnd; });
    co_await WaitForSeconds(1);
    // Cleared after the extra second, so an end raised during that second is dropped and the next
    // wait needs a new one from the camera switched on below.
    cameraEnd = false;
    ActivateCameras(1);
    co_await WaitUntil([this] { return cameraEnd; });
    co_await WaitForSeconds(1);
    cameraEnd = false;
    ActivateCameras(2);
    co_await WaitUntil([this] { return cameraEnd; });
    // This step has no extra second, and AttachTow clears cameraEnd itself, so the last wait again
    // needs a fresh event.
    AttachTow();
    ActivateCameras(3);
    co_await WaitUntil([this] { return cameraEnd; });
    StopCutScene();
}

void HelpGirl::AttachTow() {
    Debug::Log("Story: the girl's jeep is taken in tow");
    cameraEnd = false;
    SetActive(cutSceneObjects, false);
    if (girlAimator) girlAimator->gameObject().SetActive(false);
    if (JeepController* jeep = JeepController::instance.get()) SetActive(jeep->tochainObject, true);
    if (GameManager* game = GameManager::instance.get(); game && game->vehicleCamera)
        game->vehicleCamera->SetDistance(kTowCameraDistance);
}

void HelpGirl::StopGirWalk() {
    if (pathFollower) pathFollower->SetEnabled(false);
    if (girlAimator) girlAimator->SetBool("walk", false);
    // The fade-in has done its work by the time she stops, so later fades no longer reach this
    // scene.
    startCutScene_.Drop();
}

// Reached from the coroutine or from a skip at an earlier step, so it undoes everything the scene
// may have switched on, whether or not that step was reached.
void HelpGirl::StopCutScene() {
    cameraEnd = false;
    SetActive(CutsceneCameras, false);
    SetJeepInterpolation(true);
    story::GiveJeepBack();
    SetActive(checkPointsAfterTochain, true);
    SetActive(DeAttachPoint, true);
    SetActive(SkipButton, false);
    PlayerPrefs::SetInt(GameData::kHelpKey, 1);
    // Last, because it also brings the remaining subscriptions to an end through OnDisable.
    gameObject().SetActive(false);
}

void HelpGirl::SkipCutScene() { StopCutScene(); }

void HelpGirl::OnSkipIntroVideoComplete() {
    AdHooks::Granted(this, &HelpGirl::OnSkipIntroVideoComplete);
    // A skip can come before the coroutine has reached the tow, so the tow is attached here first.
    // If it was attached already, the same settings are simply applied again.
    AttachTow();
    StopCutScene();
}

void HelpGirl::WatchVideoToSkipIntro() {
    AdHooks::Rewarded(this, &HelpGirl::OnSkipIntroVideoComplete, "Lvl_1Tsk_skipIntro");
}

} // namespace wt
