#pragma once

#include "engine/Component.h"
#include "engine/Subscription.h"
#include "engine/Subscriptions.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The generic finish of a level: at the darkest point of the fade that the jeep's
// "Finish" trigger starts, the jeep is parked, the finish camera plays its shot, and
// a second fade opens the level-complete screen.
class FinishPoint : public Component {
public:
    Ref<GameObject> finishPointObjects;
    Ref<GameObject> finishPointCamera;
    Ref<GameObject> parkArea;

    static constexpr double kSceneryHold = 3;
    static constexpr double kSecondFadeHold = 2;
    static constexpr double kScreenDelay = 0.1;

    static void Describe(TypeBuilder<FinishPoint>& t);

    void StartFinishPoint_CutScene();
    void OnCameraEnd();
    void LevelComplete();
    void ShowAdscreen();

    void Start() override;
    void OnDisable() override;

private:
    Sequence FinishSequence();
    Sequence ShowScreen();

    bool isCameraEnd = false;
    Subscription fadeIn_;
    Subscriptions cameraEnd_;
    Subscriptions levelComplete_;
};

} // namespace wt
