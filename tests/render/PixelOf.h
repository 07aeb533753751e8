#pragma once

#include <array>

#include "engine/Application.h"
#include "render/Camera.h"
#include "render/CameraView.h"

namespace wt {

// Where a world point lands in a photo of the main camera (x right, y down).
inline std::array<int, 2> PixelOf(Vector3 world, int width, int height) {
    const CameraView v = CameraView::For(*Camera::main(), width, height, Application::GetQualityLevel());
    const Matrix4 vp = v.projection * v.view;
    const float x = vp.m[0] * world.x + vp.m[4] * world.y + vp.m[8] * world.z + vp.m[12];
    const float y = vp.m[1] * world.x + vp.m[5] * world.y + vp.m[9] * world.z + vp.m[13];
    const float w = vp.m[3] * world.x + vp.m[7] * world.y + vp.m[11] * world.z + vp.m[15];
    return {int((x / w * 0.5f + 0.5f) * width), int((0.5f - y / w * 0.5f) * height)};
}

} // namespace wt
