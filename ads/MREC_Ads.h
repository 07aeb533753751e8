#pragma once

#include "engine/Component.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The medium-rectangle advert of a panel: asked for when the panel opens, once for each
// of the panel's flags whose remote switch is on, and hidden when it closes.
class MREC_Ads : public Component {
public:
    // Authored: which panel this is.
    bool isPause = false;
    bool isComplete = false;
    bool isExit = false;
    bool isSetting = false;
    bool isModeSelect = false;
    // Kept for the scene data; they ask for nothing.
    bool isLoadingGame = false;
    bool isLoadingMenu = false;
    bool isRestartGame = false;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<MREC_Ads>& t);
};

} // namespace wt
