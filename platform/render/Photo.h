#pragma once

#include <functional>

#include "EncodedPhoto.h"
#include "RgbImage.h"

namespace wt {

class Camera;
class RenderTexture;

// Photos for game code, through the running engine's renderer. Without a renderer
// (or without OpenGL) a photo still has its size and comes back as plain sky.
class Photo {
public:
    // The camera's view, width x height, 24-bit RGB.
    static RgbImage FromCamera(Camera& camera, int width, int height);
    // The same as a PNG handed to done, at once or, where photos are drawn in child processes,
    // once drawn, while the game goes on: before any later photo, and at FinishLater at the latest.
    static void FromCameraLater(Camera& camera, int width, int height, std::function<void(EncodedPhoto)> done);
    // Hands over a photo still being drawn.
    static void FinishLater();
    // The screen as the player sees it (world, UI, controls), at the screen's size.
    static RgbImage FromScreen();
    // What a camera last drew into the texture.
    static RgbImage Read(RenderTexture& texture);
};

} // namespace wt
