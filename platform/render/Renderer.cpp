/*
 * Draws the engine's cameras, boards and UI to a window, an offscreen framebuffer or a picture,
 * and feeds input to the driving axes. Photos take one of three ways: GL in this process, a child
 * process that runs the same method on itself, or plain sky when neither gives a picture. EnsureGl
 * guards the GL way, and scene_ is set just when a context has been made. Delayed photos move from
 * later_ to handed_ and are settled oldest first. childPhotos_ picks the way, and a child turns it
 * off for itself so that it draws instead of starting another child.
 */
#include "Renderer.h"

#include <algorithm>
#include <cmath>

#include "ActivationList.h"
#include "Camera.h"
#include "CameraView.h"
#include "FrameTarget.h"
#include "InputEvent.h"
#include "Gl.h"
#include "GlContextId.h"
#include "OffscreenContext.h"
#include "PhotoProcess.h"
#include "RenderTexture.h"
#include "SceneRenderer.h"
#include "ShaderCache.h"
#include "Sprites.h"
#include "UiRenderer.h"
#include "UiTree.h"
#include "Window.h"
#include "WorldCanvas.h"
#include "WindowEvents.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RunJournal.h"

namespace wt {
namespace {

// Rounds to the nearest step instead of cutting off: 0.5 gives 127.5 and so 128, and values
// outside 0 to 1 end at 0 or 255.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

} // namespace

// One photo on its way from a child. It sits in later_ until the next photo is taken, then either
// goes to done or moves to handed_ with a png to be filled. Size and sky are kept here because
// Settle no longer has the camera.
struct Renderer::LaterPhoto {
    PhotoProcess process;
    PhotoDone done;
    int width;
    int height;
    Rgb sky; // the picture's colour when there is none
    PhotoPending pending;
    std::unique_ptr<PendingPng> png = nullptr; // once handed over before it is drawn
};

// Only window mode starts GL here. If the window fails to open, glTried_ stays false, so EnsureGl
// can still make an offscreen context at the first photo.
Renderer::Renderer(Mode mode) : childPhotos_(mode == Mode::OffscreenChild) {
    if (mode != Mode::Window) return;
    ShaderCache::KeepIn(Application::persistentDataPath());
    window_ = Window::Open("Wildtrail", Application::screenWidth(), Application::screenHeight());
    if (!window_) {
        Debug::LogWarning("render: carrying on without a window; photos are drawn offscreen");
        return;
    }
    gamepad_.Open();
    glTried_ = true;
    GlContextId::Begin();
    scene_ = std::make_unique<SceneRenderer>();
    ui_ = std::make_unique<UiRenderer>();
    Engine::current().application().SetScreenSize(window_->width(), window_->height());
}

// Photos are settled first, while all members their callbacks may reach through this renderer are
// still there.
Renderer::~Renderer() {
    FinishPhotos();
    // GPU objects go while their context is still current, then the context.
    scaledView_.reset();
    photo_.reset();
    ui_.reset();
    scene_.reset();
    GlContextId::End();
    window_.reset();
    offscreen_.reset();
}

// Tries for an offscreen context once. After a failure glTried_ makes later calls return false at
// once, so the error is logged a single time.
bool Renderer::EnsureGl() {
    if (scene_) return true;
    if (glTried_) return false;
    glTried_ = true;
    // In a photo's child process too: the driver is loaded only now.
    ShaderCache::KeepIn(Application::persistentDataPath());
    offscreen_ = OffscreenContext::Create();
    if (!offscreen_) {
        Debug::LogError("render: no OpenGL at all; photos and screenshots come out as plain sky");
        return false;
    }
    // Must come before the SceneRenderer is made, which notes the current context id in its
    // constructor.
    GlContextId::Begin();
    scene_ = std::make_unique<SceneRenderer>();
    ui_ = std::make_unique<UiRenderer>();
    return true;
}

std::size_t Renderer::lastShapeCount() const { return scene_ ? scene_->lastShapeCount() : 0; }

// Keeps the slot's target while size and context still match and replaces it otherwise, so the
// returned reference holds only until the next call for the same slot with another size.
FrameTarget& Renderer::Target(std::unique_ptr<FrameTarget>& slot, int width, int height) {
    if (!slot || slot->width() != width || slot->height() != height || !slot->BelongsToLiveContext())
        slot = std::make_unique<FrameTarget>(width, height);
    return *slot;
}

void Renderer::DrawFrame() {
    if (!window_) return;
    const int w = window_->width(), h = window_->height();
    // The engine learns of a resize before anything is drawn, so this frame is already laid out
    // for the new size.
    if (w != Application::screenWidth() || h != Application::screenHeight())
        Engine::current().application().SetScreenSize(w, h);
    window_->KeepAwake(Application::screenNeverSleeps());
    // Drawn before the view, so that whatever shows a target texture there has this frame's
    // picture.
    DrawCameraTargets();
    DrawView(0, w, h);
    window_->Present();
}

// Takes input from one source per call. In a replay the window's events are drained and queued
// ones dropped, so only the recording steers. Otherwise window events come first, then the queued
// lines, each written to the journal before it is applied. The axes are worked out last, from the
// state all of these leave.
void Renderer::PumpEvents() {
    const InputEvent::Targets targets{pointer_, keyboard_, gamepad_};
    if (RunJournal::ReplaysInput()) {
        if (window_) WindowEvents::Drain();
        for (const std::string& event : RunJournal::RecordedInput()) InputEvent::Apply(event, targets);
    } else {
        if (window_) WindowEvents::Pump(*window_, pointer_, keyboard_, gamepad_);
        for (const std::string& event : queuedInput_) {
            RunJournal::Input(event);
            InputEvent::Apply(event, targets);
        }
    }
    queuedInput_.clear();
    // A control hidden while held down would otherwise keep feeding its axis.
    if (!DrivingControls::visible()) pointer_.controls().ReleaseAll();
    axes_.Apply(Engine::current().input(), keyboard_.axes(), pointer_.controls().axes(), gamepad_.axes());
}

// Checks the line here, so PumpEvents can apply and journal the queue without checking again.
bool Renderer::QueueInput(std::string event) {
    if (!InputEvent::Valid(event)) return false;
    queuedInput_.push_back(std::move(event));
    return true;
}

void Renderer::DrawCameraTargets() {
    for (Camera* camera : ActivationList<Camera>::All())
        if (camera->targetTexture) Render(*camera, *camera->targetTexture);
}

// Draws the 3D view, scaled down if the quality level asks for it, then the UI at full size on
// top, so text stays sharp. At scale 0.75 a 1280 by 720 view is drawn at 960 by 540 and stretched.
void Renderer::DrawView(unsigned framebuffer, int width, int height) {
    const int level = Application::GetQualityLevel();
    const float scale = QualityProfile::ForLevel(level).resolutionScale;
    Camera* camera = Camera::main();
    if (camera) {
        // Made for the full size even when drawn smaller, so rounding the scaled size does not
        // change the aspect ratio.
        const CameraView view = CameraView::For(*camera, width, height, level);
        if (scale < 1) {
            // The cast cuts off, so a width of 1 at scale 0.5 would become 0; a target needs at
            // least one pixel each way.
            const int sw = std::max(1, static_cast<int>(width * scale)),
                      sh = std::max(1, static_cast<int>(height * scale));
            FrameTarget& small = Target(scaledView_, sw, sh);
            small.Bind();
            DrawWorld(view, sw, sh);
            gl::BindFramebuffer(GL_READ_FRAMEBUFFER, small.framebuffer());
            gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
            // Colour only: GL does not allow linear filtering when depth is copied too.
            gl::BlitFramebuffer(0, 0, sw, sh, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        } else {
            gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            DrawWorld(view, width, height);
        }
    } else {
        // Without a camera DrawWorld does not run, so viewport and clearing are done here, or the
        // UI would land on old pixels.
        gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gl::Viewport(0, 0, width, height);
        gl::ClearColor(0, 0, 0, 1);
        gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // After the blit the read and draw bindings differ; this sets both to the wanted framebuffer
    // before the UI is drawn.
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    ui_->Draw(UiTree::Build(static_cast<float>(width), static_cast<float>(height)), &pointer_, width, height);
}

// Boards come after the scene because its Draw clears the framebuffer first.
void Renderer::DrawWorld(const CameraView& view, int width, int height) {
    scene_->Draw(view, width, height);
    // The view is applied first, then the projection; each board's layout matrix goes on the
    // right, so layout points pass through world space to clip space.
    const Matrix4 worldToClip = view.projection * view.view;
    for (WorldCanvas* board : ActivationList<WorldCanvas>::All()) {
        // Past the fog a board would glow where the world has faded.
        if (!board->FacesViewerAt(view.eye) || Vector3::Distance(board->transform().position(), view.eye) > view.fogEnd)
            continue;
        ui_->DrawBoard(UiTree::BuildBoard(board->gameObject(), board->layoutWidth(), board->layoutHeight()),
                       worldToClip * board->LayoutToWorld(), width, height);
    }
}

RgbImage Renderer::ScreenPhoto() {
    RgbImage picture;
    ScreenPhoto(picture);
    return picture;
}

// In a child the same method runs again with childPhotos_ off and so takes one of the GL branches
// below.
void Renderer::ScreenPhoto(RgbImage& into) {
    int w = Application::screenWidth(), h = Application::screenHeight();
    if (childPhotos_) {
        into = InChild(w, h, Camera::main(), [this] { return ScreenPhoto(); });
        return;
    }
    if (!EnsureGl()) {
        into = PlainSky(w, h, Camera::main());
        return;
    }
    if (window_) {
        // The window's own back buffer: exactly what the next frame shows.
        w = window_->width();
        h = window_->height();
        DrawView(0, w, h);
        ReadPixels(0, w, h, into);
        return;
    }
    FrameTarget& target = Target(photo_, w, h);
    DrawView(target.framebuffer(), w, h);
    ReadPixels(target.framebuffer(), w, h, into);
}

// Sizes are read back from the target instead of the arguments, so drawn pictures and plain sky
// follow the size the target really has.
RgbImage Renderer::RenderCamera(Camera& camera, int width, int height) {
    RenderTexture target(width, height);
    if (childPhotos_)
        return InChild(target.width(), target.height(), &camera,
                       [this, &camera, width, height] { return RenderCamera(camera, width, height); });
    if (!EnsureGl()) return PlainSky(target.width(), target.height(), &camera);
    Render(camera, target);
    return Read(target);
}

// Keeps at most one photo being drawn and one handed over without its PNG. With pending given for
// A, B, C and D: taking B waits for A, since no child has drawn yet; taking C hands B over
// unfinished; taking D fills B's PNG and hands C over.
void Renderer::RenderCameraLater(Camera& camera, int width, int height, PhotoDone done, PhotoPending pending) {
    if (childPhotos_ && !childGlMissing_) {
        // The one handed over at the last photo has had a whole photo's time to be drawn.
        SettleHanded();
        if (later_ && later_->pending && childDrew_) {
            // Handed over now, as always, without waiting for its child: nothing done with it
            // needs its bytes before they come.
            handed_ = std::move(later_);
            handed_->png = std::make_unique<PendingPng>();
            // Taken out first: what it does may take the next photo.
            const PhotoPending handedPending = std::move(handed_->pending);
            PendingPng& png = *handed_->png;
            handedPending(handed_->width, handed_->height, png);
            // The new photo's child would draw such a board without its picture, so the bytes are
            // waited for after all.
            if (BoardsShowPending()) SettleHanded();
        } else {
            // Until a child has drawn, whether this photo can be drawn in one at all waits for it.
            FinishPhotos();
        }
    }
    // Asked again because settling above may just have found that children have no OpenGL.
    // RenderCamera then gives plain sky, and done is called before this returns.
    if (!childPhotos_ || childGlMissing_) {
        done(EncodedPhoto::Of(RenderCamera(camera, width, height)));
        return;
    }
    // Made only to learn the size a target of this request gets.
    const RenderTexture target(width, height);
    later_.reset(new LaterPhoto{PhotoProcess(
                                    target.width(), target.height(),
                                    [this, &camera, width, height]() -> std::optional<RgbImage> {
                                        childPhotos_ = false; // the child draws in itself
                                        if (!EnsureGl()) return std::nullopt;
                                        return RenderCamera(camera, width, height);
                                    },
                                    PhotoProcess::Form::Png),
                                std::move(done), target.width(), target.height(), SkyColour(&camera),
                                std::move(pending)});
}

// The handed-over photo is the older one, so its bytes come before the newer photo's done is
// called.
void Renderer::FinishPhotos() {
    SettleHanded();
    if (!later_) return;
    // Taken out first: what done does may take the next photo.
    const std::unique_ptr<LaterPhoto> later = std::move(later_);
    later->done(Settle(*later));
}

// Waits for the child and notes what it taught. NoPicture rules out children for all later photos,
// while another failure costs only this photo, which becomes plain sky in the size and colour kept
// with it.
EncodedPhoto Renderer::Settle(LaterPhoto& later) {
    EncodedPhoto photo{later.width, later.height, {}};
    const PhotoProcess::Result result = later.process.Finish(photo.png);
    if (result == PhotoProcess::Result::NoPicture) childGlMissing_ = true;
    if (result != PhotoProcess::Result::Drawn) return EncodedPhoto::Of(PlainSky(later.width, later.height, later.sky));
    childDrew_ = true;
    return photo;
}

// The PendingPng belongs to the LaterPhoto and is destroyed with it on return, after Fill has
// passed the bytes on.
void Renderer::SettleHanded() {
    if (!handed_) return;
    // Taken out first: what waits for the bytes may take the next photo.
    const std::unique_ptr<LaterPhoto> handed = std::move(handed_);
    handed->png->Fill(Settle(*handed).png);
}

bool Renderer::BoardsShowPending() {
    for (WorldCanvas* board : ActivationList<WorldCanvas>::All())
        for (const Image* image : board->gameObject().GetComponentsInChildren<Image>())
            if (Sprites::Pending(image->sprite)) return true;
    return false;
}

// Leaves the result in the target for Read: as a picture in memory when a child drew it, else as a
// GPU framebuffer. A framebuffer from a context that has ended is replaced, since its GL names
// mean nothing in the present one.
void Renderer::Render(Camera& camera, RenderTexture& target) {
    if (childPhotos_) {
        target.SetPicture(InChild(target.width(), target.height(), &camera, [this, &camera, &target] {
            Render(camera, target);
            return Read(target);
        }));
        return;
    }
    if (!EnsureGl()) return;
    const FrameTarget* gpu = target.gpu();
    if (!gpu || !gpu->BelongsToLiveContext())
        target.SetGpu(std::make_unique<FrameTarget>(target.width(), target.height()));
    if (!target.gpu()->ok()) return;
    target.gpu()->Bind();
    const CameraView view = CameraView::For(camera, target.width(), target.height(), Application::GetQualityLevel());
    DrawWorld(view, target.width(), target.height());
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws nothing itself: it gives what the last Render left in the target, or black if that left
// nothing usable.
RgbImage Renderer::Read(RenderTexture& target) {
    if (childPhotos_) return target.picture() ? *target.picture() : PlainSky(target.width(), target.height(), nullptr);
    const FrameTarget* gpu = target.gpu();
    if (!EnsureGl() || !gpu || !gpu->BelongsToLiveContext() || !gpu->ok())
        return PlainSky(target.width(), target.height(), nullptr);
    return ReadPixels(gpu->framebuffer(), target.width(), target.height());
}

void Renderer::Finish() {
    if (scene_) gl::Finish();
}

RgbImage Renderer::ReadPixels(unsigned framebuffer, int width, int height) {
    RgbImage picture;
    ReadPixels(framebuffer, width, height, picture);
    return picture;
}

// Copies a framebuffer into a top-down RGB picture, dropping alpha, and leaves framebuffer 0
// bound, so callers must bind again before drawing.
void Renderer::ReadPixels(unsigned framebuffer, int width, int height, RgbImage& into) {
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // GL_BACK names a buffer of the window's framebuffer only; it is not valid for a framebuffer
    // object.
    if (framebuffer == 0) gl::ReadBuffer(GL_BACK);
    // RGBA is the driver's own layout, read without a conversion of its own.
    gl::PixelStorei(GL_PACK_ALIGNMENT, 4);
    // The cast comes first so that the product is worked out in size_t, not int. 1920 by 1080
    // takes 8,294,400 bytes.
    readback_.resize(static_cast<std::size_t>(width) * height * 4);
    gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, readback_.data());
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (into.width != width || into.height != height) into = RgbImage(width, height);
    // GL reads bottom row first; pictures are stored top row first.
    for (int y = 0; y < height; ++y) {
        // With height 4, picture row 0 comes from GL row 3 and row 3 from GL row 0.
        const std::uint8_t* from = readback_.data() + static_cast<std::size_t>(height - 1 - y) * width * 4;
        std::uint8_t* to = into.pixels.data() + static_cast<std::size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x, from += 4, to += 3) {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
        }
    }
}

// Runs draw in a child and waits for its picture, with the sky of the given camera as the
// fallback.
RgbImage Renderer::InChild(int width, int height, const Camera* sky, const std::function<RgbImage()>& draw) {
    FinishPhotos(); // what it hands over may show in this one
    if (!childGlMissing_) {
        RgbImage picture;
        const PhotoProcess::Result result = PhotoProcess::Draw(
            width, height,
            [this, &draw]() -> std::optional<RgbImage> {
                childPhotos_ = false; // the child draws in itself
                // Returning no picture, not plain sky, lets the parent tell missing OpenGL from a
                // photo that was drawn.
                if (!EnsureGl()) return std::nullopt;
                return draw();
            },
            picture);
        if (result == PhotoProcess::Result::Drawn) return picture;
        // Reached only while the flag is false, so this can set it but never clear it.
        childGlMissing_ = result == PhotoProcess::Result::NoPicture;
    }
    return PlainSky(width, height, sky);
}

RgbImage Renderer::PlainSky(int width, int height, const Camera* camera) {
    return PlainSky(width, height, SkyColour(camera));
}

Renderer::Rgb Renderer::SkyColour(const Camera* camera) {
    if (!camera) return {0, 0, 0};
    return {Byte(camera->backgroundColor.r), Byte(camera->backgroundColor.g), Byte(camera->backgroundColor.b)};
}

// The size is held to 1 to 16384 each way, so a request for 0 by 0 gives one pixel. A new picture
// is all zeros, which is why black needs no fill.
RgbImage Renderer::PlainSky(int width, int height, Rgb sky) {
    RgbImage image(std::clamp(width, 1, 16384), std::clamp(height, 1, 16384));
    if (sky != Rgb{0, 0, 0}) image.Fill(sky[0], sky[1], sky[2]);
    return image;
}

} // namespace wt
