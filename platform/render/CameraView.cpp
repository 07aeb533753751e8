/*
 * Gathers the camera's pose and lens, the current render settings and the current light into one
 * value, limiting authored numbers so the matrices and fog range stay usable.
 */
#include "CameraView.h"

#include <algorithm>

#include "Camera.h"
#include "Light.h"
#include "RenderSettings.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace wt {

CameraView CameraView::For(const Camera& camera, int width, int height, int qualityLevel) {
    const float aspect = static_cast<float>(std::max(1, width)) / std::max(1, height);
    CameraView v;
    v.quality = QualityProfile::ForLevel(qualityLevel);
    const Transform& t = camera.transform();
    v.eye = t.position();
    v.view = Matrix4::View(v.eye, t.rotation());
    const float zNear = std::max(0.01f, camera.nearClipPlane);
    // Far depends on the limited near: if both are authored as 0, they become 0.01 and 0.02.
    const float zFar = std::max(zNear + 0.01f, camera.farClipPlane);
    v.projection = Matrix4::Perspective(std::clamp(camera.fieldOfView, 1.0f, 179.0f), aspect, zNear, zFar);
    // At a 90 degree field of view m[5] is 1, so a height of 1080 gives 540 pixels.
    v.pixelsPerUnit = v.projection.m[5] * std::max(1, height) / 2;
    v.background = camera.backgroundColor;

    const RenderSettings& s = RenderSettings::current();
    v.ambient = s.ambientLight;
    v.fogColor = s.fogColor;
    if (s.fog) {
        v.fogEnd = std::max(0.01f, s.fogEndDistance * v.quality.fogScale);
        // Start is held below end: 300 and 200 at fogScale 0.5 give 99.99 and 100.
        v.fogStart = std::min(s.fogStartDistance * v.quality.fogScale, v.fogEnd - 0.01f);
    }
    if (const Light* light = Light::current()) {
        v.toLight = -(light->transform().forward().normalized());
        const float k = std::max(0.0f, light->intensity);
        v.lightColor = {light->color.r * k, light->color.g * k, light->color.b * k, 1};
    } else {
        v.lightColor = {0, 0, 0, 1}; // no sun: ambient light only
    }
    return v;
}

} // namespace wt
