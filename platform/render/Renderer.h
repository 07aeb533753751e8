#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DriveAxes.h"
#include "EncodedPhoto.h"
#include "GamepadDrive.h"
#include "KeyboardDrive.h"
#include "OffscreenContext.h"
#include "PendingPng.h"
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
// offscreen (headless) it draws only when asked, for photos. Without any OpenGL it still
// answers: photos come back as plain sky, with one error in the log.
class Renderer {
public:
    enum class Mode {
        Window,
        // The GL driver loads into this process at the first photo and stays for the next.
        Offscreen,
        // Each photo is drawn by a short-lived child process, so the GL driver never stays
        // resident here: for runs whose photos are few and whose memory counts. Not for a process
        // that has loaded the driver itself: its children would inherit it without its threads.
        OffscreenChild
    };

    explicit Renderer(Mode mode);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool hasWindow() const { return window_ != nullptr; }
    const Window* window() const { return window_.get(); }
    Window* window() { return window_.get(); }
    // True when OpenGL is there in this process (making the offscreen context if needed).
    bool EnsureGl();

    // A window's frame: cameras with targets, the screen view, the UI, then shown.
    void DrawFrame();
    // Window input into the engine; the drive axes from keyboard and controls.
    void PumpEvents();
    // A window event (an InputEvent line) that the next PumpEvents takes in as if the window
    // had sent it; false for a line that is no event.
    bool QueueInput(std::string event);

    // The screen as the player sees it now, at the screen's size.
    RgbImage ScreenPhoto();
    // The same into the given picture, whose pixels are reused when it has that size already.
    void ScreenPhoto(RgbImage& into);
    // The camera's view in a picture of the given size.
    RgbImage RenderCamera(Camera& camera, int width, int height);
    using PhotoDone = std::function<void(EncodedPhoto)>;
    // The same as a PNG handed to done: at once, or where photos are drawn in child processes,
    // while this process goes on meanwhile: when the next photo is taken, and at FinishPhotos at
    // the latest. Given pending, a photo handed over when the next one is taken goes to it
    // without waiting for its child: its PNG comes when the photo after that is taken, before
    // any photo that could show it is drawn, or at FinishPhotos.
    void RenderCameraLater(Camera& camera, int width, int height, PhotoDone done, PhotoPending pending = nullptr);
    // Hands over the photo still being drawn, if any, and the PNGs of those handed over before.
    void FinishPhotos();
    // Gives the PNG of a photo handed over while still being drawn, if any.
    void SettleHanded();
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
    using Rgb = std::array<std::uint8_t, 3>;
    struct LaterPhoto;
    static Rgb SkyColour(const Camera* camera);
    static RgbImage PlainSky(int width, int height, Rgb sky);

    void DrawView(unsigned framebuffer, int width, int height);
    // The world and the boards standing in it, into the bound framebuffer.
    void DrawWorld(const CameraView& view, int width, int height);
    void DrawCameraTargets();
    FrameTarget& Target(std::unique_ptr<FrameTarget>& slot, int width, int height);
    RgbImage ReadPixels(unsigned framebuffer, int width, int height);
    void ReadPixels(unsigned framebuffer, int width, int height, RgbImage& into);
    // Waits for the child of a photo drawn later: its PNG, or plain sky.
    EncodedPhoto Settle(LaterPhoto& photo);
    // Whether a board in the world shows an album picture still being drawn.
    static bool BoardsShowPending();
    // The picture draw makes in a child process (plain sky when it cannot be had).
    RgbImage InChild(int width, int height, const Camera* sky, const std::function<RgbImage()>& draw);

    std::unique_ptr<Window> window_;
    std::unique_ptr<OffscreenContext> offscreen_;
    bool glTried_ = false;
    bool childPhotos_ = false;           // photos are drawn in child processes
    bool childGlMissing_ = false;        // a child found no OpenGL: none will
    bool childDrew_ = false;             // a child has drawn a photo: the next ones can be too
    std::unique_ptr<LaterPhoto> later_;  // a photo a child is still drawing
    std::unique_ptr<LaterPhoto> handed_; // one handed over whose PNG is still to come
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<FrameTarget> scaledView_; // the 3D view below full resolution
    std::unique_ptr<FrameTarget> photo_;      // offscreen screen photos
    std::vector<std::uint8_t> readback_;      // RGBA rows as GL reads them, kept for the next read
    PointerInput pointer_;
    KeyboardDrive keyboard_;
    GamepadDrive gamepad_;
    std::vector<std::string> queuedInput_;
    DriveAxes axes_;
};

} // namespace wt
