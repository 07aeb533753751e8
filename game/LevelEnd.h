#pragma once

#include "engine/Component.h"
#include "engine/Subscriptions.h"

namespace wt {

// What every story level's end shares: the fade after its closing shots, or the advert
// screen's return, opens the level-complete screen a moment later, once.
class LevelEnd : public Component {
public:
    static constexpr double kCompleteDelay = 0.1;

    void LevelCompleteUI();
    void ShowAdscreen();

protected:
    // The next fade-in opens the level-complete screen.
    void CompleteOnNextFadeIn();

    Subscriptions levelCompleteUI_;

private:
    Sequence WaitForComplete();
};

} // namespace wt
