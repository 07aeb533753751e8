/*
 * Ties each renderer component class to the string the engine's registry knows it by; the strings
 * are spelled out, so renaming a class leaves its registered name unchanged.
 */
#include "RenderTypes.h"

#include "Camera.h"
#include "Light.h"
#include "MeshRenderer.h"
#include "RenderSettings.h"
#include "Terrain.h"
#include "WorldCanvas.h"
#include "engine/Registry.h"

namespace wt {

void RegisterRenderTypes() {
    Registry::Register<Camera>("Camera");
    Registry::Register<Light>("Light");
    Registry::Register<RenderSettings>("RenderSettings");
    Registry::Register<MeshRenderer>("MeshRenderer");
    Registry::Register<Terrain>("Terrain");
    Registry::Register<WorldCanvas>("WorldCanvas");
}

} // namespace wt
