#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Hands a scene's rate-us panel to the remote switches, which live in the first scene
// and so cannot name it in content. Sits on an active object: the panel itself starts
// hidden. The panel's handle turns empty when its scene unloads.
class RateUsPanelLink : public Component {
public:
    Ref<GameObject> rateUsPanel;

    static void Describe(TypeBuilder<RateUsPanelLink>& t);

    void Awake() override;
};

} // namespace wt
