#pragma once

#include "engine/Subscription.h"
#include "engine/Subscriptions.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "LevelEnd.h"

namespace wt {

// Level 2's end: three shots at the parking point, then the level-complete screen.
class Level_2 : public LevelEnd {
public:
    Ref<GameObject> levelStartCutscene;
    Ref<GameObject> levelEndCutScene;
    Ref<GameObject> cam1;
    Ref<GameObject> cam2;
    Ref<GameObject> cam3;
    Ref<GameObject> parkingPoint;

    static void Describe(TypeBuilder<Level_2>& t);

    void AssignFinishPoint();
    void LevelComplete();
    void CameraEnd();

    void OnDisable() override;

private:
    Sequence WaitForLevelEnd();

    bool isCameraEnd = false;
    Subscriptions cameraEnd_;
    Subscriptions levelComplete_;
};

} // namespace wt
