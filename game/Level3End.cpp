#include "Level3End.h"

#include "AudioManager.h"
#include "EventManager.h"
#include "PlayShots.h"
#include "StorySteps.h"

namespace wt {

void Level3End::Describe(TypeBuilder<Level3End>& t) {
    t.Field("levelEndCutScene", &Level3End::levelEndCutScene);
    t.Field("cam1", &Level3End::cam1);
    t.Field("cam2", &Level3End::cam2);
    t.Field("cam3", &Level3End::cam3);
    t.Field("cam1_Objects", &Level3End::cam1_Objects);
    t.Field("cam2_Objects", &Level3End::cam2_Objects);
    t.Field("cam3_Lfit1", &Level3End::cam3_Lfit1);
    t.Field("cam3_Lfit2", &Level3End::cam3_Lfit2);
    t.Field("parkingPoint", &Level3End::parkingPoint);
    t.Method("AssignFinishPoint", &Level3End::AssignFinishPoint);
    t.Method("LevelComplete", &Level3End::LevelComplete);
    t.Method("LevelCompleteUI", &Level3End::LevelCompleteUI);
    t.Method("ShowAdscreen", &Level3End::ShowAdscreen);
    t.Method("CameraEnd", &Level3End::CameraEnd);
}

void Level3End::Start() { AssignFinishPoint(); }

void Level3End::OnDisable() { cameraEnd_.Drop(); }

void Level3End::AssignFinishPoint() {
    cameraEnd_.Add(EventManager::onCameraEnd.Add(this, &Level3End::CameraEnd));
    levelComplete_.Add(EventManager::onFadeIn.Add(this, &Level3End::LevelComplete));
}

void Level3End::CameraEnd() { isCameraEnd = true; }

void Level3End::LevelComplete() {
    if (JeepController* jeep = JeepController::instance.get()) jeep->HideJeepCharacters();
    story::ShowHud(false);
    SetActive(levelEndCutScene, true);
    SetActive(parkingPoint, false);
    StartCoroutine(WaitForLevelEnd());
}

Sequence Level3End::WaitForLevelEnd() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->FadeInAudio(1);
    SetActive(cam1, true);
    std::vector<ShotCut> cuts;
    cuts.push_back({.cut = [this] {
        SetActive(cam2_Objects, true);
        SetActive(cam2, true);
        SetActive(cam1, false);
    }});
    cuts.push_back({.cut = [this] {
        SetActive(cam2_Objects, false);
        SetActive(cam1_Objects, false);
        SetActive(cam3_Lfit1, true);
        SetActive(cam3_Lfit2, true);
        SetActive(cam2, false);
        SetActive(cam3, true);
    }});
    cuts.push_back({.cut = [this] {
        if (cam3 && cam3->children().size() > 1) cam3->children()[1]->SetActive(false);
        CompleteOnNextFadeIn();
    }});
    co_await PlayShots(isCameraEnd, std::move(cuts));
    co_await FadeIntoCompletion(1);
}

} // namespace wt
