#include "Photo.h"

#include <algorithm>
#include <cmath>

#include "Camera.h"
#include "RenderSystem.h"
#include "RenderTexture.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"

namespace wt {
namespace {

Renderer* Current() {
    if (auto* system = Engine::current().GetSystem<RenderSystem>()) return &system->renderer();
    static bool warned = false;
    if (!warned) Debug::LogWarning("Photo: no renderer is running; photos are plain sky");
    warned = true;
    return nullptr;
}

RgbImage Sky(int width, int height, const Camera* camera) {
    RgbImage image(std::clamp(width, 1, 16384), std::clamp(height, 1, 16384));
    if (camera) {
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        image.Fill(byte(camera->backgroundColor.r), byte(camera->backgroundColor.g), byte(camera->backgroundColor.b));
    }
    return image;
}

} // namespace

RgbImage Photo::FromCamera(Camera& camera, int width, int height) {
    if (Renderer* r = Current()) return r->RenderCamera(camera, width, height);
    return Sky(width, height, &camera);
}

RgbImage Photo::FromScreen() {
    if (Renderer* r = Current()) return r->ScreenPhoto();
    return Sky(Application::screenWidth(), Application::screenHeight(), Camera::main());
}

RgbImage Photo::Read(RenderTexture& texture) {
    if (Renderer* r = Current()) return r->Read(texture);
    return Sky(texture.width(), texture.height(), nullptr);
}

} // namespace wt
