#pragma once

#include "OpeningCutScene.h"

namespace wt {

// Level 5's opening: one shot, then the fade at whose darkest point the level starts.
class Level5StartCutscene : public OpeningCutScene {
public:
    Level5StartCutscene() : OpeningCutScene("Lvl_5Strt_skipIntro") {}
    static void Describe(TypeBuilder<Level5StartCutscene>& t) { DescribeOpening(t, "OnCameraEnd"); }
};

} // namespace wt
