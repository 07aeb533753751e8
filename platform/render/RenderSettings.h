#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/TypeBuilder.h"

namespace wt {

// A scene's air: the ambient light and the distance fog. The most recently activated
// one applies; a scene without one gets these defaults. Lower quality levels pull the
// fog closer (and draw nothing beyond it).
class RenderSettings : public Component {
public:
    Color ambientLight{0.42f, 0.45f, 0.5f, 1};
    bool fog = true;
    Color fogColor{0.55f, 0.75f, 0.93f, 1};
    float fogStartDistance = 60;
    float fogEndDistance = 400;

    static void Describe(TypeBuilder<RenderSettings>& t);
    // The settings in force: the latest active component's, or the defaults.
    static const RenderSettings& current();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace wt
