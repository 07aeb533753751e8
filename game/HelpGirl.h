#pragma once

#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Subscription.h"
#include "engine/Subscriptions.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "motion/PathFollower.h"

namespace wt {

// Level 1's encounter: the girl walks up to the stopped jeep and her jeep is put on
// the tow chain; then the player tows it to the drop-off point.
class HelpGirl : public Component {
public:
    static constexpr float kTowCameraDistance = 12;

    Ref<PathFollower> pathFollower;
    Ref<Animator> girlAimator;
    Ref<GameObject> CutsceneCameras;
    Ref<GameObject> cutSceneObjects;
    Ref<GameObject> checkPointsAfterTochain;
    Ref<GameObject> DeAttachPoint;
    Ref<GameObject> playerResetPoint;
    std::vector<Ref<GameObject>> cutsceneCameras;
    Ref<GameObject> SkipButton;

    static void Describe(TypeBuilder<HelpGirl>& t);

    void StartCutScene();
    void Start_CutScene();
    void CutSceneCameraEnd();
    void ActivateCameras(int index);
    void StopGirWalk();
    void StopCutScene();
    void SkipCutScene();
    void WatchVideoToSkipIntro();

    void OnDisable() override;

private:
    Sequence StartGirlHelpCutScene();
    void OnSkipIntroVideoComplete();
    void AttachTow();
    void SetJeepInterpolation(bool interpolate);

    bool canStart = false;
    bool cameraEnd = false;
    Subscriptions cameraEndSubscriptions_;
    Subscriptions startCutScene_;
};

} // namespace wt
