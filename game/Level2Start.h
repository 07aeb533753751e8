#pragma once

#include "OpeningCutScene.h"

namespace wt {

// Level 2's opening: two shots; the characters switch when the first one ends.
class Level2Start : public OpeningCutScene {
public:
    Ref<GameObject> camera1;
    Ref<GameObject> camera2;
    Ref<GameObject> PlaningCharaters;
    Ref<GameObject> MovingToJeepCharacters;

    Level2Start() : OpeningCutScene("Lvl_2Strt_skipIntro") {}
    static void Describe(TypeBuilder<Level2Start>& t);

    void CameraEnd() override;
    void ActivateMovingCharacters();

    void OnDisable() override;

private:
    Sequence FurtherShots() override;
    void SkipCutScene() override;
};

} // namespace wt
