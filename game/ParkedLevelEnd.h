#pragma once

#include "engine/Ref.h"
#include "engine/Subscriptions.h"
#include "LevelEnd.h"

namespace wt {

// A level that ends at a parking point: the jeep's arrival, after the fade, plays the end
// cutscene's three shots (cam1, cam2, cam3), then the fade into the level-complete screen.
class ParkedLevelEnd : public LevelEnd {
public:
    Ref<GameObject> levelEndCutScene;
    Ref<GameObject> cam1;
    Ref<GameObject> cam2;
    Ref<GameObject> cam3;
    Ref<GameObject> parkingPoint;

    void AssignFinishPoint();
    void LevelComplete();
    void CameraEnd();

protected:
    // The level's own scenery for the shot about to show (2 or 3), set before the cut.
    virtual void DressShot(int) {}
    // How long the fade into the level-complete screen holds.
    virtual double FadeHold() const = 0;

    Subscriptions cameraEnd_;
    Subscriptions levelComplete_;

private:
    Sequence WaitForLevelEnd();

    bool isCameraEnd = false;
};

} // namespace wt
