/*
 * Declares the check-post component: the authored references its cutscene coroutine drives, and
 * the flag and subscriptions that tie it to the game's events.
 */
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

// Level 4's check-post: the jeep waits while the soldier walks over, walks back and
// the gate opens.
class ArmyCheckPost : public Component {
public:
    Ref<GameObject> armyMan;
    Ref<Animator> armyManAnimator;
    Ref<PathFollower> pathFollowerMan;
    Ref<GameObject> allCutSceneCameras;
    // Shots by index: the coroutine shows and hides 1 and 2, shows 3, and only hides 0, which
    // therefore relies on being active beforehand.
    std::vector<Ref<GameObject>> cutSceneCameras;
    Ref<Animator> gateAnimator;
    Ref<GameObject> jeepResetPoint;
    Ref<GameObject> checkPoints;

    static void Describe(TypeBuilder<ArmyCheckPost>& t);

    void StartArmyCrossCutScene();
    void HideStartCutScene();
    void OnCameraEnd();
    void ResetJeep();
    void OnPathEnd();

    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence WaitForArmyCutScene();
    void ShowShot(std::size_t shot, bool shown);
    void SetWalk(bool walking);
    void DisableTrigger();

    // Raised by OnCameraEnd and lowered by the coroutine; several camera ends before it is lowered
    // count as one.
    bool isCamEnd = false;
    Subscription armyCross_;
    Subscription cameraEnd_;
    Subscriptions hideCutScene_;
};

} // namespace wt
