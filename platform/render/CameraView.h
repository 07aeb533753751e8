#pragma once

#include "Matrix4.h"
#include "QualityProfile.h"
#include "engine/Color.h"

namespace wt {

class Camera;

// Everything one drawing of the world needs from its camera, light, settings and the
// quality level, worked out once before the draw.
struct CameraView {
    Matrix4 view;
    Matrix4 projection;
    Vector3 eye;
    Color background;
    Color fogColor;
    float fogStart = 0;
    float fogEnd = 1e9f;
    Color ambient;
    Vector3 toLight{0, 1, 0};
    Color lightColor;
    QualityProfile quality = QualityProfile::ForLevel(2);
    float pixelsPerUnit = 1; // screen pixels a metre covers one metre in front of the camera

    static CameraView For(const Camera& camera, int width, int height, int qualityLevel);
};

} // namespace wt
