#pragma once

#include <functional>

#include "EncodedPhoto.h"
#include "PendingPng.h"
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
    // once drawn, while the game goes on: when the next photo is taken, and at FinishLater at the
    // latest. Given pending, one handed over when the next photo is taken may go to pending instead,
    // still being drawn (see Renderer::RenderCameraLater).
    static void FromCameraLater(Camera& camera, int width, int height, std::function<void(EncodedPhoto)> done,
                                PhotoPending pending = nullptr);
    // Hands over a photo still being drawn.
    static void FinishLater();
    // Gives the PNGs of photos handed over to pending before they were drawn.
    static void SettlePending();
    // The screen as the player sees it (world, UI, controls), at the screen's size.
    static RgbImage FromScreen();
    // What a camera last drew into the texture.
    static RgbImage Read(RenderTexture& texture);
};

} // namespace wt
