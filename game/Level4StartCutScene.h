#pragma once

#include <vector>

#include "OpeningCutScene.h"

namespace wt {

// Level 4's opening: six shots, each taking over the view from the one before; the
// helicopter joins for the last.
class Level4StartCutScene : public OpeningCutScene {
public:
    static constexpr double kShot1Hold = 4;

    std::vector<Ref<GameObject>> startCutSceneCameras;
    Ref<GameObject> allCams;
    Ref<GameObject> heli;
    Ref<GameObject> startText;

    Level4StartCutScene() : OpeningCutScene("Lvl_4Strt_skipIntro") {}
    static void Describe(TypeBuilder<Level4StartCutScene>& t);

    void HideStartCutScene() override;

private:
    Sequence FurtherShots() override;
    Sequence NextShot(std::size_t shot);
    // Its end step leaves the camera-end flag as it is.
    void SkipCutScene() override { FadeToLevel(); }
};

} // namespace wt
