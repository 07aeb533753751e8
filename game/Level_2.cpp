/*
 * Adapts the ParkedLevelEnd sequence to this level by showing the parking point and releasing the
 * subscriptions on disable.
 */
#include "Level_2.h"

#include "ActiveState.h"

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

// Describe binds this version under the name AssignFinishPoint, so content calling it by that name
// gets the base's work and the visible parking point together.
void Level_2::AssignFinishPoint() {
    ParkedLevelEnd::AssignFinishPoint();
    SetActive(parkingPoint, true);
}

} // namespace wt
