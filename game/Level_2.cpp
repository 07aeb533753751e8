#include "Level_2.h"

#include "AudioManager.h"
#include "EventManager.h"
#include "PlayShots.h"
#include "StorySteps.h"

namespace wt {

void Level_2::Describe(TypeBuilder<Level_2>& t) {
    t.Field("levelStartCutscene", &Level_2::levelStartCutscene);
    t.Field("levelEndCutScene", &Level_2::levelEndCutScene);
    t.Field("cam1", &Level_2::cam1);
    t.Field("cam2", &Level_2::cam2);
    t.Field("cam3", &Level_2::cam3);
    t.Field("parkingPoint", &Level_2::parkingPoint);
    t.Method("AssignFinishPoint", &Level_2::AssignFinishPoint);
    t.Method("LevelComplete", &Level_2::LevelComplete);
    t.Method("LevelCompleteUI", &Level_2::LevelCompleteUI);
    t.Method("ShowAdscreen", &Level_2::ShowAdscreen);
    t.Method("CameraEnd", &Level_2::CameraEnd);
}

void Level_2::OnDisable() {
    cameraEnd_.Drop();
    levelComplete_.Drop();
    levelCompleteUI_.Drop();
}

void Level_2::AssignFinishPoint() {
    cameraEnd_.Add(EventManager::onCameraEnd.Add(this, &Level_2::CameraEnd));
    levelComplete_.Add(EventManager::onFadeIn.Add(this, &Level_2::LevelComplete));
    SetActive(parkingPoint, true);
}

void Level_2::CameraEnd() { isCameraEnd = true; }

void Level_2::LevelComplete() {
    if (JeepController* jeep = JeepController::instance.get()) jeep->HideJeepCharacters();
    story::ShowHud(false);
    SetActive(levelEndCutScene, true);
    SetActive(parkingPoint, false);
    StartCoroutine(WaitForLevelEnd());
}

Sequence Level_2::WaitForLevelEnd() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->FadeInAudio(1);
    SetActive(cam1, true);
    std::vector<ShotCut> cuts;
    cuts.push_back({.cut = [this] {
        SetActive(cam2, true);
        SetActive(cam1, false);
    }});
    cuts.push_back({.cut = [this] {
        SetActive(cam2, false);
        SetActive(cam3, true);
    }});
    cuts.push_back({.cut = [this] {
        if (cam3 && cam3->children().size() > 1) cam3->children()[1]->SetActive(false);
        CompleteOnNextFadeIn();
    }});
    co_await PlayShots(isCameraEnd, std::move(cuts));
    co_await FadeIntoCompletion(0.5);
}

} // namespace wt
