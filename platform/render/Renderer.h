#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "DriveAxes.h"
#include "GamepadDrive.h"
#include "KeyboardDrive.h"
#include "OffscreenContext.h"
#include "PointerInput.h"
#include "RgbImage.h"

namespace wt {

class Camera;
struct CameraView;
class FrameTarget;
class RenderTexture;
class SceneRenderer;
class UiRenderer;
class Window;

// Draws the world and the UI of the current engine. In a window it draws every frame;
// offscreen (headless) it draws only when asked, for photos, and makes its OpenGL
// context on the first request. Without any OpenGL it still answers: photos come back
// as plain sky, with one error in the log.
class Renderer {
public:
    enum class Mode { Window, Offscreen };

    explicit Renderer(Mode mode);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool hasWindow() const { return window_ != nullptr; }
    const Window* window() const { return window_.get(); }
    // True when OpenGL is there (making the offscreen context if needed).
    bool EnsureGl();
    // Offscreen: starts making the context on a worker thread now, so that the first
    // photo does not wait for it.
    void PrepareGl();
    // Waits for the preparation begun by PrepareGl, so the process's figures include it.
    void FinishPreparingGl();

    // A window's frame: cameras with targets, the screen view, the UI, then shown.
    void DrawFrame();
    // Window input into the engine; the drive axes from keyboard and controls.
    void PumpEvents();
    // A window event (an InputEvent line) that the next PumpEvents takes in as if the window
    // had sent it; false for a line that is no event.
    bool QueueInput(std::string event);

    // The screen as the player sees it now, at the screen's size.
    RgbImage ScreenPhoto();
    // The camera's view in a picture of the given size.
    RgbImage RenderCamera(Camera& camera, int width, int height);
    void Render(Camera& camera, RenderTexture& target);
    RgbImage Read(RenderTexture& target);
    // Waits until everything drawn so far is finished (for timing).
    void Finish();

    // What a photo shows without OpenGL: the camera's sky (black without a camera).
    static RgbImage PlainSky(int width, int height, const Camera* camera);

    PointerInput& pointer() { return pointer_; }
    KeyboardDrive& keyboard() { return keyboard_; }
    std::size_t lastShapeCount() const;

private:
    void DrawView(unsigned framebuffer, int width, int height);
    // The world and the boards standing in it, into the bound framebuffer.
    void DrawWorld(const CameraView& view, int width, int height);
    void DrawCameraTargets();
    FrameTarget& Target(std::unique_ptr<FrameTarget>& slot, int width, int height);
    static RgbImage ReadPixels(unsigned framebuffer, int width, int height);

    std::unique_ptr<Window> window_;
    std::unique_ptr<OffscreenContext> offscreen_;
    std::future<OffscreenContext::Made> preparing_;
    bool glTried_ = false;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<FrameTarget> scaledView_; // the 3D view below full resolution
    std::unique_ptr<FrameTarget> photo_;      // offscreen screen photos
    PointerInput pointer_;
    KeyboardDrive keyboard_;
    GamepadDrive gamepad_;
    std::vector<std::string> queuedInput_;
    DriveAxes axes_;
};

} // namespace wt
