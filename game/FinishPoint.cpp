/*
 * Plays a level's ending as a chain of fade events and coroutines. The first onFadeIn starts
 * FinishSequence, which hides the play objects, holds on the finish scenery and then waits in
 * PlayShots on the camera-end flag. The last shot's cut subscribes LevelComplete to onFadeIn, so
 * the following fade opens the level-complete screen.
 */
#include "FinishPoint.h"

#include "ActiveState.h"
#include "AudioManager.h"
#include "EventManager.h"
#include "JeepController.h"
#include "PlayShots.h"
#include "UIManager.h"
#include "engine/GameObject.h"

namespace wt {

void FinishPoint::Describe(TypeBuilder<FinishPoint>& t) {
    t.Field("finishPointObjects", &FinishPoint::finishPointObjects);
    t.Field("finishPointCamera", &FinishPoint::finishPointCamera);
    t.Field("parkArea", &FinishPoint::parkArea);
    t.Method("StartFinishPoint_CutScene", &FinishPoint::StartFinishPoint_CutScene);
    t.Method("OnCameraEnd", &FinishPoint::OnCameraEnd);
    t.Method("LevelComplete", &FinishPoint::LevelComplete);
    t.Method("ShowAdscreen", &FinishPoint::ShowAdscreen);
}

// Heard at the next fade only: the overlay drops every onFadeIn listener when it goes.
void FinishPoint::Start() { fadeIn_ = EventManager::onFadeIn.Add(this, &FinishPoint::StartFinishPoint_CutScene); }

void FinishPoint::OnDisable() {
    cameraEnd_.Drop();
    // A finish point switched off ends its level's cutscene: nobody hears its shots any more.
    EventManager::Clear(EventManager::onCameraEnd);
    // levelComplete_ is not touched here: its listener goes when the fade overlay is disabled and
    // clears onFadeIn.
    fadeIn_.Reset();
}

void FinishPoint::StartFinishPoint_CutScene() {
    // Listening begins before the sequence, so a camera end raised during the three-second hold
    // still sets isCameraEnd.
    cameraEnd_.Add(EventManager::onCameraEnd.Add(this, &FinishPoint::OnCameraEnd));
    StartCoroutine(FinishSequence());
}

void FinishPoint::OnCameraEnd() { isCameraEnd = true; }

Sequence FinishPoint::FinishSequence() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->FadeInAudio(1);
    SetActive(parkArea, false);
    if (JeepController* jeep = JeepController::instance.get()) jeep->HideJeepCharacters();
    if (UIManager* ui = UIManager::instance.get()) SetActive(ui->playerUI, false);
    SetActive(finishPointObjects, true);
    co_await WaitForSeconds(kSceneryHold);

    // Only the camera's first child is switched off; an unset camera or one without children skips
    // the step.
    if (finishPointCamera && !finishPointCamera->children().empty())
        finishPointCamera->children().front()->SetActive(false);
    std::vector<ShotCut> lastShot;
    // Subscribing at the cut, not at the start, keeps the first fade from opening the completion
    // screen.
    lastShot.push_back(
        {.cut = [this] { levelComplete_.Add(EventManager::onFadeIn.Add(this, &FinishPoint::LevelComplete)); }});
    co_await PlayShots(isCameraEnd, std::move(lastShot));
    co_await FadeIntoCompletion(kSecondFadeHold);
    SetActive(finishPointCamera, false);
}

// Both entries lead to the same delayed screen; only LevelComplete is subscribed to a fade here.
void FinishPoint::LevelComplete() { StartCoroutine(ShowScreen()); }
void FinishPoint::ShowAdscreen() { StartCoroutine(ShowScreen()); }

Sequence FinishPoint::ShowScreen() {
    co_await WaitForSeconds(kScreenDelay);
    // Fetched after the delay, so no UI pointer is held across the wait.
    if (UIManager* ui = UIManager::instance.get()) SetActive(ui->levelCompleteUI, true);
}

} // namespace wt
