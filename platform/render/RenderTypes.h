#pragma once

namespace wt {

// Registers the renderer's component classes (Camera, Light, RenderSettings,
// MeshRenderer, Terrain) under their class names. Safe to call more than once.
void RegisterRenderTypes();

} // namespace wt
