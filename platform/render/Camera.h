#pragma once

#include <memory>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/TypeBuilder.h"

namespace wt {

class RenderTexture;

// A view into the world from its object, looking along the object's forward axis.
// The most recently activated active camera without a target draws the screen; a
// camera with a target draws into that instead.
class Camera : public Component {
public:
    float fieldOfView = 60; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.55f, 0.75f, 0.93f, 1}; // the sky
    std::shared_ptr<RenderTexture> targetTexture;  // set by code, not authored

    static void Describe(TypeBuilder<Camera>& t);

    // The camera that draws the screen, or null.
    static Camera* main();

    // Draws the camera once into its target now; false (logged) without a target.
    bool Render();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace wt
