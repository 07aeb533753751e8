/*
 * Registers each public field under its own name, tying that name to the member.
 */
#include "MeshRenderer.h"

namespace wt {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& t) {
    t.Field("mesh", &MeshRenderer::mesh);
    t.Field("color", &MeshRenderer::color);
    t.Field("unlit", &MeshRenderer::unlit);
    t.Field("detail", &MeshRenderer::detail);
}

} // namespace wt
