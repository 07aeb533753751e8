/*
 * Creates a render system and gives it to the engine, taking the reference before the move empties
 * the pointer.
 */
#include "RenderSystem.h"

#include <memory>

#include "engine/Engine.h"

namespace wt {

RenderSystem& RenderSystem::Install(Engine& engine, Renderer::Mode mode) {
    auto system = std::make_shared<RenderSystem>(mode);
    RenderSystem& out = *system;
    engine.AddSystem(std::move(system));
    return out;
}

} // namespace wt
