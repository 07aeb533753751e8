#pragma once

#include "OpeningCutScene.h"

namespace wt {

// Level 3's opening: two shots; the travelling character joins for the second.
class Level3StartCutScene : public OpeningCutScene {
public:
    Ref<GameObject> cam1;
    Ref<GameObject> cam2;
    Ref<GameObject> travlingCharacter;

    Level3StartCutScene() : OpeningCutScene("Lvl_3Strt_skipIntro") {}
    static void Describe(TypeBuilder<Level3StartCutScene>& t);

private:
    Sequence FurtherShots() override;
};

} // namespace wt
