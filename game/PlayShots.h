#pragma once

#include <functional>
#include <vector>

#include "engine/Sequence.h"

namespace wt {

// One cut of a level's closing camera walk: once the shot on screen has ended (and
// `hold` seconds more), the camera-end flag is cleared and `cut` switches shots.
struct ShotCut {
    double hold = 0;
    std::function<void()> cut;
};

// Plays the cuts in order against the owner's camera-end flag, which onCameraEnd
// sets. The first wait does not clear it: a shot end heard earlier ends it at once.
Sequence PlayShots(bool& cameraEnd, std::vector<ShotCut> cuts);

// The walk's last step: the fade into the level-complete screen, whose handler the
// owner has subscribed to onFadeIn (the overlay drops it once the fade is over),
// held for `hold` seconds; then the level's shot ends have no listener left.
Sequence FadeIntoCompletion(double hold);

} // namespace wt
