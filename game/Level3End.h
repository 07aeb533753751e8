#pragma once

#include "engine/Subscription.h"
#include "engine/Subscriptions.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "LevelEnd.h"

namespace wt {

// Level 3's end: three shots at the finish, then the level-complete screen.
class Level3End : public LevelEnd {
public:
    Ref<GameObject> levelEndCutScene;
    Ref<GameObject> cam1;
    Ref<GameObject> cam2;
    Ref<GameObject> cam3;
    Ref<GameObject> cam1_Objects;
    Ref<GameObject> cam2_Objects;
    Ref<GameObject> cam3_Lfit1;
    Ref<GameObject> cam3_Lfit2;
    Ref<GameObject> parkingPoint;

    static void Describe(TypeBuilder<Level3End>& t);

    void AssignFinishPoint();
    void LevelComplete();
    void CameraEnd();

    void Start() override;
    void OnDisable() override;

private:
    Sequence WaitForLevelEnd();

    bool isCameraEnd = false;
    Subscriptions cameraEnd_;
    Subscriptions levelComplete_;
};

} // namespace wt
