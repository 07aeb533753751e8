#pragma once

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
    // The screen as the player sees it (world, UI, controls), at the screen's size.
    static RgbImage FromScreen();
    // What a camera last drew into the texture.
    static RgbImage Read(RenderTexture& texture);
};

} // namespace wt
