#pragma once

#include "DrawClock.h"
#include "Renderer.h"
#include "engine/EngineSystem.h"

namespace wt {

class Engine;

// The renderer in the frame loop: in a window it draws each frame after the
// end-of-frame waits and reads the window's input at the end of the frame, so what
// the player did is seen from the next frame on. Headless it draws nothing by itself.
class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(Renderer::Mode mode) : renderer_(mode) {}

    // Adds a render system to the engine and returns it.
    static RenderSystem& Install(Engine& engine, Renderer::Mode mode);

    Renderer& renderer() { return renderer_; }

    void Render() override {
        if (!renderer_.hasWindow()) return; // headless: nothing to draw, not even the clock to read
        DrawClock::Scope drawing;
        renderer_.DrawFrame();
    }
    void EndFrame() override { renderer_.PumpEvents(); }

private:
    Renderer renderer_;
};

} // namespace wt
