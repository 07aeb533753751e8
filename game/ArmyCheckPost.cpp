/*
 * Runs the check-post cutscene as one coroutine, paced by fixed waits and by a flag. OnEnable
 * subscribes to two events: the army-cross event starts the coroutine, while the camera-end event
 * only raises isCamEnd, which the coroutine polls and lowers again between shots. Its last step
 * subscribes HideStartCutScene to the fade-in event and starts a fade; that handler turns on the
 * checkpoints, gives the jeep back and switches this object off.
 */
#include "ArmyCheckPost.h"

#include "EventManager.h"
#include "GameManager.h"
#include "StorySteps.h"
#include "engine/Debug.h"
#include "physics/BoxCollider.h"

namespace wt {

void ArmyCheckPost::Describe(TypeBuilder<ArmyCheckPost>& t) {
    t.Field("armyMan", &ArmyCheckPost::armyMan);
    t.Field("armyManAnimator", &ArmyCheckPost::armyManAnimator);
    t.Field("pathFollowerMan", &ArmyCheckPost::pathFollowerMan);
    t.Field("allCutSceneCameras", &ArmyCheckPost::allCutSceneCameras);
    t.Field("cutSceneCameras", &ArmyCheckPost::cutSceneCameras);
    t.Field("gateAnimator", &ArmyCheckPost::gateAnimator);
    t.Field("jeepResetPoint", &ArmyCheckPost::jeepResetPoint);
    t.Field("checkPoints", &ArmyCheckPost::checkPoints);
    t.Method("StartArmyCrossCutScene", &ArmyCheckPost::StartArmyCrossCutScene);
    t.Method("HideStartCutScene", &ArmyCheckPost::HideStartCutScene);
    t.Method("OnCameraEnd", &ArmyCheckPost::OnCameraEnd);
    t.Method("ResetJeep", &ArmyCheckPost::ResetJeep);
    t.Method("OnPathEnd", &ArmyCheckPost::OnPathEnd);
}

void ArmyCheckPost::OnEnable() {
    armyCross_ = EventManager::onArmyCross.Add(this, &ArmyCheckPost::StartArmyCrossCutScene);
    cameraEnd_ = EventManager::onCameraEnd.Add(this, &ArmyCheckPost::OnCameraEnd);
}

void ArmyCheckPost::OnDisable() {
    armyCross_.Reset();
    cameraEnd_.Reset();
}

void ArmyCheckPost::StartArmyCrossCutScene() {
    Debug::Log("Story: the army check-post stops the jeep");
    StartCoroutine(WaitForArmyCutScene());
}

void ArmyCheckPost::OnCameraEnd() {
    isCamEnd = true;
    Debug::Log("CamEnd");
}

void ArmyCheckPost::ResetJeep() {
    if (JeepController* jeep = JeepController::instance.get()) jeep->ResetJeep();
    Debug::Log("ResetJeep_Army");
}

// Ends a walk in either direction: reverse is cleared if it is still set, so a later walk does not
// inherit it from the way back.
void ArmyCheckPost::OnPathEnd() {
    if (pathFollowerMan && pathFollowerMan->reverse) pathFollowerMan->SetReverse(false);
    SetWalk(false);
}

// An index past the end of the list is skipped, so a scene with fewer cameras still runs through
// the same steps and waits.
void ArmyCheckPost::ShowShot(std::size_t shot, bool shown) {
    if (shot < cutSceneCameras.size()) SetActive(cutSceneCameras[shot], shown);
}

void ArmyCheckPost::SetWalk(bool walking) {
    if (armyManAnimator) armyManAnimator->SetBool("walk", walking);
}

// Only the collider goes off; the object itself stays active until HideStartCutScene.
void ArmyCheckPost::DisableTrigger() {
    if (auto* volume = GetComponent<BoxCollider>()) volume->SetEnabled(false);
}

Sequence ArmyCheckPost::WaitForArmyCutScene() {
    story::ShowHud(false);
    DisableTrigger();
    if (GameManager* game = GameManager::instance.get()) game->playerRespawnPoint = jeepResetPoint;
    SetActive(allCutSceneCameras, true);
    co_await WaitForSeconds(1);
    ResetJeep();
    co_await WaitUntil([this] { return isCamEnd; });
    co_await WaitForSeconds(4);
    ShowShot(0, false);
    SetWalk(true);
    if (pathFollowerMan) pathFollowerMan->StartMoving();
    // Lowered before the next wait: left true, the WaitUntil below would pass at once and shot 1
    // would be cut.
    isCamEnd = false;
    ShowShot(1, true);
    co_await WaitUntil([this] { return isCamEnd; });
    ShowShot(1, false);
    isCamEnd = false;
    ShowShot(2, true);
    co_await WaitUntil([this] { return isCamEnd; });
    ShowShot(2, false);
    if (pathFollowerMan) {
        pathFollowerMan->SetReverse(true);
        pathFollowerMan->StartMoving();
    }
    SetWalk(true);
    // Lowered before the timed waits, not after them: a camera end that comes during those 6.5
    // seconds (0.5 + 5 + 1) stays noted, and the last WaitUntil then passes without delay.
    isCamEnd = false;
    ShowShot(3, true);
    co_await WaitForSeconds(0.5);
    if (pathFollowerMan) pathFollowerMan->SetReverse(false);
    co_await WaitForSeconds(5);
    if (pathFollowerMan) pathFollowerMan->Stop();
    SetWalk(false);
    co_await WaitForSeconds(1);
    if (gateAnimator) gateAnimator->SetEnabled(true);
    co_await WaitUntil([this] { return isCamEnd; });
    isCamEnd = false;
    // Subscribed only now, as an earlier fade-in would end the scene too soon, and before
    // StartFade, so that a fade-in raised during that call is still heard.
    hideCutScene_.Add(EventManager::onFadeIn.Add(this, &ArmyCheckPost::HideStartCutScene));
    story::StartFade();
}

void ArmyCheckPost::HideStartCutScene() {
    SetActive(checkPoints, true);
    story::GiveJeepBack();
    SetActive(allCutSceneCameras, false);
    gameObject().SetActive(false);
}

} // namespace wt
