/*
 * Dresses the scene for the shots that ParkedLevelEnd runs and assigns the finish point as soon as
 * the object starts. DressShot keeps no state of its own; the shot number alone selects which
 * objects are switched.
 */
#include "Level3End.h"

#include "ActiveState.h"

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

// The second shot shows the lifts' approach; the third, the lifts alone.
void Level3End::DressShot(int shot) {
    // Shot 2 adds cam2_Objects and returns, leaving cam1_Objects as it was. Another number, such
    // as 3, falls through: both groups go off and the two lifts come on.
    if (shot == 2) {
        SetActive(cam2_Objects, true);
        return;
    }
    SetActive(cam2_Objects, false);
    SetActive(cam1_Objects, false);
    SetActive(cam3_Lfit1, true);
    SetActive(cam3_Lfit2, true);
}

} // namespace wt
