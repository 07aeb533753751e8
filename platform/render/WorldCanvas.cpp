/*
 * Maps a flat UI layout onto a board in the world, and keeps the component in its ActivationList
 * only while enabled.
 */
#include "WorldCanvas.h"

#include <algorithm>

#include "ActivationList.h"
#include "engine/Transform.h"

namespace wt {

void WorldCanvas::Describe(TypeBuilder<WorldCanvas>& t) {
    t.Field("size", &WorldCanvas::size);
    t.Field("pixelsPerMetre", &WorldCanvas::pixelsPerMetre);
}

Matrix4 WorldCanvas::LayoutToWorld() const {
    const float metresPerPixel = 1 / std::max(1.0f, pixelsPerMetre);
    const Transform& t = transform();
    // Applied right to left: with the defaults, pixel (400, 200) scales to (4, 2) metres, then
    // centres to (2, 1).
    return Matrix4::TRS(t.position(), t.rotation(), Vector3::one()) *
           Matrix4::TRS({-size.x / 2, -size.y / 2, 0}, Quaternion(), {metresPerPixel, metresPerPixel, 1});
}

bool WorldCanvas::FacesViewerAt(Vector3 eye) const {
    return Vector3::Dot(eye - transform().position(), transform().forward()) < 0;
}

void WorldCanvas::OnEnable() { ActivationList<WorldCanvas>::Add(*this); }
void WorldCanvas::OnDisable() { ActivationList<WorldCanvas>::Remove(*this); }

} // namespace wt
