/*
 * Draws small scenes without a window and judges the photos by the colours of chosen pixels. The
 * pictures come from a renderer in this process or from one that draws in child processes, and
 * both must give the same pixels. The child tests have to run before this process has loaded a GL
 * driver, so they look at its memory map first and skip if it is too late. UI positions count from
 * the bottom and photo rows from the top, hence the 719 - y in the lookups. The last fixture
 * installs no renderer and checks the plain sky that photos fall back to.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "RenderScene.h"
#include "engine/Button.h"
#include "render/PendingPng.h"
#include "render/Photo.h"
#include "render/Png.h"
#include "render/RenderTexture.h"
#include "render/Renderer.h"
#include "render/Sprites.h"

namespace wt {
namespace {

// Looks for Mesa's EGL library among the files mapped into this process. The answer can change
// from false to true during a test, as soon as something is drawn here.
bool MesaLoaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("libEGL_mesa") != std::string::npos) return true;
    return false;
}

// Installs an offscreen renderer for the engine before a test loads its scene, so Photo draws
// through it.
class OffscreenRenderTest : public RenderScene {
protected:
    // The render system owns the renderer; the fixture keeps a reference to it.
    OffscreenRenderTest() : renderer(RenderSystem::Install(engine(), Renderer::Mode::Offscreen).renderer()) {}
    Renderer& renderer;
};

TEST_F(OffscreenRenderTest, ScreenPhotoShowsSkyLitBoxTerrainLabelAndButton) {
    LoadScene();
    ExpectTestScene(Photo::FromScreen());
}

TEST_F(OffscreenRenderTest, CameraPhotoHasTheAskedSizeWithoutTheUi) {
    LoadScene();
    Camera& camera = *Camera::main();
    const RgbImage photo = Photo::FromCamera(camera, 320, 200);
    ASSERT_EQ(photo.width, 320);
    ASSERT_EQ(photo.height, 200);
    // Three bytes for each pixel with no padding between rows: 192000 in all.
    ASSERT_EQ(photo.pixels.size(), 320u * 200 * 3);
    EXPECT_EQ(photo.At(5, 5), (std::array<std::uint8_t, 3>{102, 153, 230})) << "sky where the title is on screen";

    // The same through a camera target, as the screenshot album takes it.
    camera.targetTexture = std::make_shared<RenderTexture>(64, 48);
    EXPECT_EQ(Camera::main(), nullptr) << "a camera with a target no longer draws the screen";
    ASSERT_TRUE(camera.Render());
    // The picture is read back while the camera still holds the target; the next line lets go of
    // it, which also makes the camera the main one again.
    const RgbImage small = Photo::Read(*camera.targetTexture);
    camera.targetTexture = nullptr;
    ASSERT_EQ(small.width, 64);
    ASSERT_EQ(small.height, 48);
    const auto centre = small.At(32, 24);
    EXPECT_GT(Brightness(centre), 150) << "the crate fills the middle";
    EXPECT_EQ(Camera::main(), &camera);
}

TEST_F(OffscreenRenderTest, PhotosDrawnInAChildProcessMatchTheOnesDrawnHere) {
    // CTest runs each test in a process of its own; a whole-binary run may have drawn here before.
    if (MesaLoaded()) GTEST_SKIP() << "an earlier test loaded the GL driver into this process";
    LoadScene();
    Camera& camera = *Camera::main();
    RgbImage childScreen, childCamera, childTarget, childLater;
    // Counts the photos handed over, to show when the callbacks run and not just that they do.
    int handed = 0;
    {
        // First, while this process has no GL driver of its own for the children to inherit.
        Renderer child(Renderer::Mode::OffscreenChild);
        // Returns before the photo is ready. The callback runs in this process, during a later
        // call on the renderer.
        child.RenderCameraLater(camera, 320, 200, [&](EncodedPhoto photo) {
            EXPECT_EQ(photo.width, 320);
            EXPECT_EQ(photo.height, 200);
            childLater = Png::Decode(photo.png.data(), photo.png.size()).value_or(RgbImage());
            ++handed;
        });
        EXPECT_EQ(handed, 0) << "drawn while this process goes on";
        child.FinishPhotos();
        EXPECT_EQ(handed, 1);
        // This photo is not collected by FinishPhotos; the ScreenPhoto call that follows has to
        // hand it over first.
        child.RenderCameraLater(camera, 16, 16, [&](EncodedPhoto) { ++handed; });
        childScreen = child.ScreenPhoto();
        EXPECT_EQ(handed, 2) << "handed over before the next photo is drawn";
        childCamera = child.RenderCamera(camera, 320, 200);
        RenderTexture target(64, 48);
        // The target is filled through the child renderer and must be read back through the same
        // one.
        child.Render(camera, target);
        childTarget = child.Read(target);
    }
    // Checked after the child renderer is gone and before the first drawing here, which is the
    // moment at which this process loads the driver itself.
    EXPECT_FALSE(MesaLoaded()) << "the children took the GL driver with them";
    const RgbImage screen = renderer.ScreenPhoto();
    EXPECT_TRUE(MesaLoaded()) << "the check above looks for the right library";
    ExpectTestScene(childScreen);
    // Compared byte for byte, with no tolerance: the process that draws must make no difference.
    EXPECT_EQ(childScreen.pixels, screen.pixels);
    EXPECT_EQ(childCamera.pixels, renderer.RenderCamera(camera, 320, 200).pixels);
    // This one travelled as a PNG, which loses nothing, so it must equal the photo of the same
    // size that was returned directly.
    EXPECT_EQ(childLater.pixels, childCamera.pixels);
    RenderTexture target(64, 48);
    renderer.Render(camera, target);
    EXPECT_EQ(childTarget.pixels, renderer.Read(target).pixels);
}

// Follows four photos through the two ways of handing over: finished, or as a PNG that is still
// being drawn. The order of events is the main result; the pictures are compared afterwards.
TEST_F(OffscreenRenderTest, PhotosHandedOverWhileDrawnGetTheirPngsInOrderAndBeforeABoardCanShowThem) {
    if (MesaLoaded()) GTEST_SKIP() << "an earlier test loaded the GL driver into this process";
    // A board behind the camera that shows an album picture: no photo sees it, but one could.
    LoadScene(std::string(kTestScene).substr(0, std::string(kTestScene).rfind(']')) + R"(,
      {"name": "Board", "position": [0, 1, -30], "components": [{"type": "WorldCanvas", "size": [2, 1]}],
       "children": [{"name": "Picture", "components": [{"type": "RectTransform"},
                                                        {"type": "Image", "sprite": "Album/board"}]}]}])");
    Camera& camera = *Camera::main();
    // Four different sizes, so a picture delivered to the wrong request would not match.
    const std::array<std::array<int, 2>, 4> sizes{{{320, 200}, {160, 100}, {80, 50}, {64, 40}}};
    // Declared outside the block, like the PNGs, because the callbacks write to them until the
    // child renderer is finished.
    std::vector<std::string> events;
    std::array<std::vector<std::uint8_t>, 4> pngs;
    {
        Renderer child(Renderer::Mode::OffscreenChild);
        for (std::size_t k = 0; k < sizes.size(); ++k) {
            const std::string name(1, char('A' + k));
            // The first callback takes a finished photo. The second is offered the size and a PNG
            // that is not drawn yet. Each photo goes through one of the two, and both ways end in
            // pngs[k].
            child.RenderCameraLater(
                camera, sizes[k][0], sizes[k][1],
                [&, k, name](EncodedPhoto photo) {
                    events.push_back(name + " done");
                    pngs[k] = std::move(photo.png);
                },
                [&, k, name](int width, int height, PendingPng& png) {
                    EXPECT_EQ(width, sizes[k][0]);
                    EXPECT_EQ(height, sizes[k][1]);
                    // The second callback is for photos still being drawn; a finished one would
                    // belong to the first.
                    EXPECT_FALSE(png.drawn());
                    events.push_back(name + " pending");
                    // k and name are captured by value, because this runs after their turn of the
                    // loop has ended.
                    png.WhenDrawn([&, k, name](const std::vector<std::uint8_t>& bytes) {
                        events.push_back(name + " drawn");
                        pngs[k] = bytes;
                    });
                    // The board in the scene shows this sprite, so from here on the next photo
                    // cannot be drawn until B's bytes have arrived.
                    if (name == "B") Sprites::AddLater("Album/board", width, height, png);
                });
            // Noted after the call returns, so whatever the call hands over from the photo before
            // stands ahead of it: "A done" comes before "asked B".
            events.push_back("asked " + name);
        }
        // B's picture is complete already, before FinishPhotos, because drawing the later photos
        // needed it.
        EXPECT_TRUE(Sprites::Find("Album/board") && !Sprites::Pending("Album/board"));
        // Brings in the rest: C's bytes, and D as a finished photo, since no further request came
        // to have it handed over early.
        child.FinishPhotos();
    }
    // The first waits until a child has shown that it can draw; B's picture is on a board, so
    // it is drawn before the next photo is; C's comes at the end.
    EXPECT_EQ(events, (std::vector<std::string>{"asked A", "A done", "asked B", "B pending", "B drawn", "asked C",
                                                "C pending", "asked D", "C drawn", "D done"}));
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        const std::optional<RgbImage> photo = Png::Decode(pngs[k].data(), pngs[k].size());
        ASSERT_TRUE(photo) << k;
        // The comparison draws here, which loads the driver into this process, so it has to wait
        // until the child renderer is gone.
        EXPECT_EQ(photo->pixels, renderer.RenderCamera(camera, sizes[k][0], sizes[k][1]).pixels) << k;
    }
    // The sprite added while its picture was pending must end up with the same bytes as the
    // callback received.
    EXPECT_EQ(Sprites::Find("Album/board")->png, pngs[1]);
    Sprites::Remove("Album/board");
}

TEST_F(OffscreenRenderTest, APhotoHandedOverWhileDrawnWhoseChildFindsNoOpenGlComesOutAsPlainSky) {
    if (MesaLoaded()) GTEST_SKIP() << "an earlier test loaded the GL driver into this process";
    LoadScene();
    Camera& camera = *Camera::main();
    // One result for each way of handing over: the second photo as a pending PNG, the third as a
    // finished one.
    std::vector<std::uint8_t> pending, done;
    {
        Renderer child(Renderer::Mode::OffscreenChild);
        // This photo is asked for while the driver can still be found. Its success is what allows
        // the next one to be handed over before it is drawn.
        child.RenderCameraLater(camera, 32, 20, [](EncodedPhoto) {});
        // The GL library finds no driver in the children forked from now on.
        ::setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent.json", 1);
        child.RenderCameraLater(
            camera, 32, 20, [](EncodedPhoto) { ADD_FAILURE() << "a child had drawn: no need to wait"; },
            [&](int, int, PendingPng& png) {
                // The PNG was promised before its child failed, so bytes must still arrive for
                // whoever waits on them.
                png.WhenDrawn([&](const std::vector<std::uint8_t>& bytes) { pending = bytes; });
            });
        // The variable is taken away only after this call, so this photo's child finds no driver
        // either.
        child.RenderCameraLater(camera, 32, 20, [&](EncodedPhoto photo) { done = std::move(photo.png); });
        ::unsetenv("__EGL_VENDOR_LIBRARY_FILENAMES");
        child.FinishPhotos();
    }
    EXPECT_TRUE(LogContains("render: no OpenGL at all", LogType::Error));
    // The expected picture uses the same camera and size; both ways of handing over have to fall
    // back to it.
    const RgbImage sky = Renderer::PlainSky(32, 20, &camera);
    for (const auto* png : {&pending, &done}) {
        const std::optional<RgbImage> photo = Png::Decode(png->data(), png->size());
        ASSERT_TRUE(photo);
        EXPECT_EQ(photo->pixels, sky.pixels);
    }
}

TEST_F(OffscreenRenderTest, LatestActivatedCameraDrawsTheScreen) {
    // Both cameras are active after loading. Blue stands later in the scene and wins, so the blue
    // channel is full.
    LoadScene(R"([
      {"name": "Red", "components": [{"type": "Camera", "backgroundColor": [1, 0, 0]}]},
      {"name": "Blue", "components": [{"type": "Camera", "backgroundColor": [0, 0, 1]}]}])");
    EXPECT_EQ(Photo::FromScreen().At(10, 10)[2], 255);
    // Switching Red off and on again makes it the latest activated, although its place in the
    // scene is unchanged.
    Find("Red").SetActive(false);
    Find("Red").SetActive(true);
    EXPECT_EQ(Photo::FromScreen().At(10, 10)[0], 255);
    // With Red off, the screen goes back to the camera that is still active.
    Find("Red").SetActive(false);
    EXPECT_EQ(Photo::FromScreen().At(10, 10)[2], 255);
}

TEST_F(OffscreenRenderTest, LowQualityLeavesOutDetailAndPullsInTheFog) {
    LoadScene(R"([
      {"name": "Camera", "components": [{"type": "Camera", "backgroundColor": [0, 0, 0]}]},
      {"name": "Air", "components": [{"type": "RenderSettings", "fog": true, "fogColor": [0, 0, 0],
                                      "fogStartDistance": 10, "fogEndDistance": 60}]},
      {"name": "Near", "position": [-1, 0, 5], "components": [
         {"type": "MeshRenderer", "mesh": "Sphere", "color": [1, 1, 1], "unlit": true, "detail": true}]},
      {"name": "Far", "position": [1, 0, 45], "scale": [6, 6, 6], "components": [
         {"type": "MeshRenderer", "mesh": "Box", "color": [1, 1, 1], "unlit": true}]}])");
    // The pixels are worked out from the world positions, so the lookups follow the camera's
    // projection.
    const auto near = PixelOf({-1, 0, 5}, 1280, 720);
    const auto far = PixelOf({1, 0, 45}, 1280, 720);
    const RgbImage high = Photo::FromScreen();
    // Brightness adds the three channels, so 765 is pure white: the sphere is unlit and nearer
    // than the fog's start at 10.
    EXPECT_EQ(Brightness(high.At(near[0], near[1])), 765);
    // The box reaches from 42 to 48 in depth, between the fog's start at 10 and its end at 60, so
    // it is partly faded.
    EXPECT_GT(Brightness(high.At(far[0], far[1])), 200) << "inside the fog, still showing";
    Application::SetQualityLevel(0);
    const RgbImage low = Photo::FromScreen();
    EXPECT_EQ(Brightness(low.At(near[0], near[1])), 0) << "a detail shape at Low";
    // The same box is now fully black, so the fog must end no farther away than its front face at
    // 42.
    EXPECT_EQ(Brightness(low.At(far[0], far[1])), 0) << "past the nearer fog end";
    EXPECT_EQ(low.width, 1280) << "the photo keeps the screen size at a lower resolution scale";
}

TEST_F(OffscreenRenderTest, ButtonLooksPressedAndDisabled) {
    LoadScene();
    // The button's rectangle in screen pixels from the lower left corner: x from 1040 to 1240 and
    // y from 40 to 120.
    const PixelRect go{1280 - 240, 40, 200, 80};
    // Twenty pixels in from the button's lower left corner, at (1060, 60); the press goes to the
    // same point that is measured.
    const Vector2 centre{go.x + 20, go.y + 20};
    // Takes a new photo on each call. The point at height 60 is read from row 659.
    auto face = [&] { return Brightness(Photo::FromScreen().At(int(centre.x), 719 - int(centre.y))); };
    const int normal = face();
    // The pointer stays down while the next photo is taken, because the pressed look lasts only as
    // long as the press.
    renderer.pointer().Press(PointerInput::kMouse, centre);
    const int pressed = face();
    renderer.pointer().Release(PointerInput::kMouse, {0, 0}); // let go elsewhere: no click
    Find("Canvas/Go").GetComponent<Button>()->interactable = false;
    const int disabled = face();
    EXPECT_LT(pressed, normal - 60);
    EXPECT_LT(disabled, normal - 60);
    // Both states are darker than normal, but a player must be able to tell them apart.
    EXPECT_NE(disabled, pressed);
}

TEST_F(OffscreenRenderTest, ImagesShowFillSpritesAndGroupOpacity) {
    // Pixels are stored row by row from the top, which the four corner checks further down depend
    // on.
    RgbImage picture(2, 2); // red, green over blue, white
    picture.pixels = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    // Added before the scene loads, since the Photo image there refers to it by this name.
    Sprites::Add("Snapshot", picture);
    LoadScene(R"([
      {"name": "Camera", "components": [{"type": "Camera", "backgroundColor": [0, 0, 0]}]},
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Bar", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
            "anchoredPosition": [100, 100], "sizeDelta": [400, 40]},
           {"type": "Image", "color": [0, 1, 0], "imageType": 3, "fillMethod": 0, "fillAmount": 0.25}]},
        {"name": "Dial", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
            "anchoredPosition": [100, 300], "sizeDelta": [200, 200]},
           {"type": "Image", "color": [0, 0, 1], "imageType": 3, "fillMethod": 4, "fillAmount": 0.25}]},
        {"name": "Fader", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                          "sizeDelta": [0, 0]}, {"type": "CanvasGroup", "alpha": 0.5}],
         "children": [{"name": "Veil", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
            "anchoredPosition": [700, 100], "sizeDelta": [100, 100]},
           {"type": "Image", "color": [1, 1, 1]}]}]},
        {"name": "Photo", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
            "anchoredPosition": [900, 100], "sizeDelta": [100, 100]},
           {"type": "Image", "sprite": "Snapshot"}]}]}])");
    const RgbImage photo = Photo::FromScreen();
    // Takes UI coordinates and turns the height into a photo row.
    auto at = [&](int x, int y) { return photo.At(x, 719 - y); };
    // The bar starts at x = 100 and is 400 wide, so a quarter fills it up to x = 200: 150 lies
    // inside and 250 outside.
    EXPECT_EQ(at(150, 120)[1], 255) << "inside the first quarter of the bar";
    EXPECT_EQ(at(250, 120)[1], 0) << "past the fill";
    // The dial's centre is (200, 400). Each of the three points lies in a different quarter, and
    // only the first has been swept.
    EXPECT_EQ(at(260, 450)[2], 255) << "the dial's first quarter: upper right";
    EXPECT_EQ(at(140, 450)[2], 0) << "upper left is not filled yet";
    EXPECT_EQ(at(260, 350)[2], 0) << "nor lower right";
    // White at half opacity over black gives 0.5 * 255, about 128.
    EXPECT_NEAR(at(750, 150)[0], 128, 2) << "half opacity from the group";
    using Rgb = std::array<std::uint8_t, 3>;
    // The two-by-two picture is stretched to 100 by 100 pixels, so each corner point lies well
    // inside one of its colours.
    EXPECT_EQ(at(905, 195), (Rgb{255, 0, 0})) << "the picture's top row on top";
    EXPECT_EQ(at(995, 195), (Rgb{0, 255, 0}));
    EXPECT_EQ(at(905, 105), (Rgb{0, 0, 255}));
    EXPECT_EQ(at(995, 105), (Rgb{255, 255, 255}));
    // Off screen long enough for its texture to be freed, then shown again from the store.
    Find("Canvas/Photo").SetActive(false);
    // Each photo counts as a drawn frame in which the picture is not used.
    for (int k = 0; k < 130; ++k) Photo::FromScreen();
    Find("Canvas/Photo").SetActive(true);
    EXPECT_EQ(Photo::FromScreen().At(905, 719 - 195), (Rgb{255, 0, 0}));
    Sprites::Remove("Snapshot");
    // The image still names the sprite that was removed; it must be drawn in its own white instead
    // of with an old texture.
    EXPECT_EQ(Photo::FromScreen().At(905, 719 - 195), (Rgb{255, 255, 255})) << "a sprite gone draws plain";
}

TEST_F(OffscreenRenderTest, TheArrowShapePointsWhereItsObjectIsTurned) {
    // The pivot is in the middle, so the arrow turns about (400, 400) and the centre stays yellow
    // at each angle.
    LoadScene(R"([
      {"name": "Camera", "components": [{"type": "Camera", "backgroundColor": [0, 0, 0]}]},
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Arrow", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0.5, 0.5],
            "anchoredPosition": [400, 400], "sizeDelta": [200, 200]},
           {"type": "Image", "sprite": "Arrow", "color": [1, 1, 0]}]}]}])");
    // The tip's side of the centre is yellow across the head's width, the tail's side only
    // along the shaft; a point of the head's wide base beside the shaft is yellow only at the head.
    struct Case {
        // Degrees, counterclockwise when positive. The other rows are the first one turned: its
        // base point lies at (-60, 8) from the centre, and a clockwise quarter turn moves it to
        // (8, 60), which is (408, 460).
        float z;
        int tipX, tipY, baseX, baseY, tailX, tailY;
    } const cases[] = {
        {0, 400, 470, 340, 408, 340, 392},   // up
        {-90, 470, 400, 408, 460, 392, 460}, // clockwise a quarter: right
        {90, 330, 400, 392, 340, 408, 340},  // left
        {180, 400, 330, 460, 392, 460, 408}, // down
    };
    for (const Case& c : cases) {
        Find("Canvas/Arrow").transform().SetLocalEulerAngles({0, 0, c.z});
        const RgbImage photo = Photo::FromScreen();
        // The limits leave room for blended edge pixels, while the black background fails clearly.
        auto yellow = [&](int x, int y) {
            const auto p = photo.At(x, 719 - y);
            return p[0] > 200 && p[1] > 200 && p[2] < 60;
        };
        EXPECT_TRUE(yellow(c.tipX, c.tipY)) << "z " << c.z << ": near the tip";
        // The base and tail points lie 8 pixels to either side of the line through the centre, so
        // together they pin down where the head ends.
        EXPECT_TRUE(yellow(c.baseX, c.baseY)) << "z " << c.z << ": the head's base";
        EXPECT_FALSE(yellow(c.tailX, c.tailY)) << "z " << c.z << ": beside the shaft";
        EXPECT_TRUE(yellow(400, 400)) << "z " << c.z << ": the centre";
    }
}

// Unlike the fixture above, it installs no renderer, so photos have nothing to draw with.
class NoRendererTest : public RenderScene {};

TEST_F(NoRendererTest, PhotosWithoutARendererArePlainSkyOfTheAskedSize) {
    LoadScene();
    const RgbImage camera = Photo::FromCamera(*Camera::main(), 40, 30);
    ASSERT_EQ(camera.width, 40);
    ASSERT_EQ(camera.height, 30);
    // The last pixel of the last row, which shows that the sky fills the whole picture.
    EXPECT_EQ(camera.At(39, 29), (std::array<std::uint8_t, 3>{102, 153, 230}));
    // Without a renderer the screen photo still has the full screen size, so callers need no
    // special case.
    const RgbImage screen = Photo::FromScreen();
    EXPECT_EQ(screen.width, 1280);
    EXPECT_EQ(screen.height, 720);
}

} // namespace
} // namespace wt
