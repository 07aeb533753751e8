/*
 * Passes photo requests to the running engine's renderer and falls back to a plain sky picture
 * when there is none. The calls that take a photo find the renderer through Current, which warns;
 * FinishLater and SettlePending look it up quietly. Each call holds a DrawClock::Scope until it
 * returns.
 */
#include "Photo.h"

#include "Camera.h"
#include "DrawClock.h"
#include "RenderSystem.h"
#include "RenderTexture.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"

namespace wt {
namespace {

// Looked up anew on each call, so a renderer that starts later is picked up; the static flag keeps
// the warning to one per run.
Renderer* Current() {
    if (auto* system = Engine::current().GetSystem<RenderSystem>()) return &system->renderer();
    static bool warned = false;
    if (!warned) Debug::LogWarning("Photo: no renderer is running; photos are plain sky");
    warned = true;
    return nullptr;
}

} // namespace

RgbImage Photo::FromCamera(Camera& camera, int width, int height) {
    DrawClock::Scope drawing;
    if (Renderer* r = Current()) return r->RenderCamera(camera, width, height);
    return Renderer::PlainSky(width, height, &camera);
}

void Photo::FromCameraLater(Camera& camera, int width, int height, std::function<void(EncodedPhoto)> done,
                            PhotoPending pending) {
    DrawClock::Scope drawing;
    if (Renderer* r = Current())
        return r->RenderCameraLater(camera, width, height, std::move(done), std::move(pending));
    // Without a renderer done runs before this call returns, and pending goes unused.
    done(EncodedPhoto::Of(Renderer::PlainSky(width, height, &camera)));
}

void Photo::FinishLater() {
    DrawClock::Scope drawing;
    // With no renderer no photo was left to be drawn later, so its absence needs no warning.
    if (auto* system = Engine::current().GetSystem<RenderSystem>()) system->renderer().FinishPhotos();
}

void Photo::SettlePending() {
    DrawClock::Scope drawing;
    if (auto* system = Engine::current().GetSystem<RenderSystem>()) system->renderer().SettleHanded();
}

RgbImage Photo::FromScreen() {
    DrawClock::Scope drawing;
    if (Renderer* r = Current()) return r->ScreenPhoto();
    return Renderer::PlainSky(Application::screenWidth(), Application::screenHeight(), Camera::main());
}

RgbImage Photo::Read(RenderTexture& texture) {
    DrawClock::Scope drawing;
    if (Renderer* r = Current()) return r->Read(texture);
    return Renderer::PlainSky(texture.width(), texture.height(), nullptr);
}

} // namespace wt
