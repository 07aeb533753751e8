/*
 * Runs a level's ending from two events. The fade-in event swaps the parking point for the
 * cutscene and starts a coroutine; the camera-end event raises the flag that coroutine waits on
 * before each cut. AssignFinishPoint has to run first, because it makes both subscriptions.
 */
#include "ParkedLevelEnd.h"

#include <vector>

#include "AudioManager.h"
#include "EventManager.h"
#include "JeepController.h"
#include "PlayShots.h"
#include "StorySteps.h"

namespace wt {

void ParkedLevelEnd::AssignFinishPoint() {
    cameraEnd_.Add(EventManager::onCameraEnd.Add(this, &ParkedLevelEnd::CameraEnd));
    levelComplete_.Add(EventManager::onFadeIn.Add(this, &ParkedLevelEnd::LevelComplete));
}

void ParkedLevelEnd::CameraEnd() { isCameraEnd = true; }

void ParkedLevelEnd::LevelComplete() {
    if (JeepController* jeep = JeepController::instance.get()) jeep->HideJeepCharacters();
    story::ShowHud(false);
    SetActive(levelEndCutScene, true);
    SetActive(parkingPoint, false);
    StartCoroutine(WaitForLevelEnd());
}

Sequence ParkedLevelEnd::WaitForLevelEnd() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->FadeInAudio(1);
    SetActive(cam1, true);
    std::vector<ShotCut> cuts;
    cuts.push_back({.cut = [this] {
        DressShot(2);
        // The next camera goes on before the old one goes off, so one of the two stays active
        // throughout.
        SetActive(cam2, true);
        SetActive(cam1, false);
    }});
    cuts.push_back({.cut = [this] {
        DressShot(3);
        SetActive(cam2, false);
        SetActive(cam3, true);
    }});
    cuts.push_back({.cut = [this] {
        if (cam3 && cam3->children().size() > 1) cam3->children()[1]->SetActive(false);
        CompleteOnNextFadeIn();
    }});
    // The flag goes in by reference: CameraEnd sets it while the sequence is suspended, and
    // PlayShots clears it before each cut.
    co_await PlayShots(isCameraEnd, std::move(cuts));
    co_await FadeIntoCompletion(FadeHold());
}

} // namespace wt
