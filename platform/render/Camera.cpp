/*
 * Enters cameras in the activation list while they are enabled, picks the screen's camera from
 * that list, and draws a camera with a target on request through the running engine's renderer.
 */
#include "Camera.h"

#include "ActivationList.h"
#include "RenderSystem.h"
#include "Renderer.h"
#include "engine/Debug.h"
#include "engine/Engine.h"

namespace wt {

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView);
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
    t.Field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::main() {
    // Cameras with a target are passed over, so enabling one does not take the screen from
    // another.
    return ActivationList<Camera>::Latest([](const Camera& c) { return !c.targetTexture; });
}

bool Camera::Render() {
    if (!targetTexture) {
        Debug::LogWarning("Camera.Render: '" + gameObject().name() +
                          "' has no target texture; give it one (the main camera draws to the screen by itself)");
        return false;
    }
    if (auto* system = Engine::current().GetSystem<RenderSystem>()) {
        system->renderer().Render(*this, *targetTexture);
        return true;
    }
    Debug::LogWarning("Camera.Render: no renderer is running; open a window, or run headless with offscreen rendering");
    return false;
}

// Add removes an existing entry first, so a camera enabled again moves to the end and counts as
// the latest.
void Camera::OnEnable() { ActivationList<Camera>::Add(*this); }
void Camera::OnDisable() { ActivationList<Camera>::Remove(*this); }

} // namespace wt
