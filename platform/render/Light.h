#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The sun: a directional light shining along its object's forward axis. The most
// recently activated one lights the scene.
class Light : public Component {
public:
    Color color{1, 0.96f, 0.88f, 1};
    float intensity = 1;

    static void Describe(TypeBuilder<Light>& t);
    static Light* current();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace wt
