/*
 * Runs ScreenshotHandler on real PNG files and compares the handler's list of sprite names, the
 * pictures behind those names, the files on disk and the log. Files of an earlier run are written
 * first, then StartAlbum brings up a camera and a handler, and photos are taken by direct call or
 * by key. Picture widths serve as identities, so a photo read at start can be told from one taken
 * later. The static ScreenshotHandler::instance marks the album, and a later handler does not
 * replace it.
 */
#include <fstream>

#include "GameWorld.h"
#include "engine/Application.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "game/PhotoPreview.h"
#include "game/ScreenshotHandler.h"
#include "render/Camera.h"
#include "render/Photo.h"
#include "render/Png.h"
#include "render/RenderSystem.h"
#include "render/RenderTypes.h"
#include "render/Sprites.h"

namespace wt {
namespace {

class AlbumTest : public GameWorld {
protected:
    AlbumTest() { RegisterRenderTypes(); }
    // Photos of an earlier run have to be written before this call, because the album is read by
    // the time it returns. The width of 16 differs from the 5 to 9 given to written photos, so it
    // marks one taken in the test.
    ScreenshotHandler* StartAlbum() {
        MakeObjectWith<Camera>("MainCamera");
        auto* album = MakeObjectWith<ScreenshotHandler>("Album");
        album->width = 16;
        album->height = 8;
        Step();
        return album;
    }
    // The width tells the pictures apart later. A failed write ends this helper alone, since
    // ASSERT returns from the function it stands in, and the test carries on.
    void WritePhoto(const std::string& name, int w, std::uint8_t shade) {
        RgbImage image(w, 4);
        image.Fill(shade, shade, shade);
        ASSERT_TRUE(Png::Write(dataDir() / name, image));
    }
    // Measures the picture held in memory, which can differ from the file of the same photo. The
    // name must belong to a live sprite, as the result of Find is dereferenced directly.
    static int WidthOf(const std::string& sprite) { return Sprites::Find(sprite)->Picture().width; }
};

TEST_F(AlbumTest, AFirstRunStartsEmptyAndItsFirstPhotoIsScreenshot1) {
    auto* album = StartAlbum();
    EXPECT_EQ(ScreenshotHandler::instance.get(), album);
    EXPECT_TRUE(album->allScreenShots.empty());
    album->CaptureScreenshot_Camera();
    ASSERT_EQ(album->allScreenShots.size(), 1u);
    auto photo = Png::Read(dataDir() / "Screenshot_1.png");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width, 16);
    EXPECT_EQ(photo->height, 8);
    EXPECT_TRUE(LogContains("Screenshot saved to: " + dataDir().string() + "/Screenshot_1.png"));
    auto* second = MakeObjectWith<ScreenshotHandler>("Other");
    Step();
    EXPECT_EQ(ScreenshotHandler::instance.get(), album) << "the first handler stays the album";
    EXPECT_EQ(second->allScreenShots.size(), 1u);
}

// Four of the five files count: Screenshot_x.png passes as a photo, Other.png does not. A new run
// numbers from 1 again, so the capture replaces the 5-pixel Screenshot_1.png with a 16-pixel one
// and adds a fifth entry, while the entry read at start keeps its 5-pixel picture.
TEST_F(AlbumTest, ASecondRunReadsEveryPhotoInListingOrderAndKeepsTheReplacedPicture) {
    WritePhoto("Screenshot_1.png", 5, 10);
    WritePhoto("Screenshot_2.png", 6, 20);
    WritePhoto("Screenshot_10.png", 7, 30);
    WritePhoto("Screenshot_x.png", 8, 40);
    WritePhoto("Other.png", 9, 50);
    std::vector<int> listed; // the directory's own order
    // directory_iterator promises no order, so the expected sequence comes from the directory
    // itself; Screenshot_10.png may precede Screenshot_2.png.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
        if (ScreenshotHandler::IsPhotoFile(entry.path())) listed.push_back(Png::Read(entry.path())->width);
    auto* album = StartAlbum();
    ASSERT_EQ(album->allScreenShots.size(), 4u);
    for (std::size_t k = 0; k < listed.size(); ++k) EXPECT_EQ(WidthOf(album->allScreenShots[k]), listed[k]);
    album->CaptureScreenshot_Camera();
    ASSERT_EQ(album->allScreenShots.size(), 5u);
    EXPECT_EQ(WidthOf(album->allScreenShots[4]), 16);
    EXPECT_EQ(Png::Read(dataDir() / "Screenshot_1.png")->width, 16);
    const auto old = std::find(listed.begin(), listed.end(), 5) - listed.begin();
    EXPECT_EQ(WidthOf(album->allScreenShots[old]), 5) << "read at start-up, before the file was replaced";
}

// The text file and the folder give no entry at start, which leaves one. Captures 1 and 2 add two
// more, the second in place of the damaged file. Capture 3 meets the folder, logs an error and
// adds nothing, so the count ends at 3.
TEST_F(AlbumTest, ADamagedPhotoIsLoggedAndSkippedAndAnUnwritablePhotoIsLogged) {
    WritePhoto("Screenshot_1.png", 5, 10);
    std::ofstream(dataDir() / "Screenshot_2.png") << "not a picture";
    std::filesystem::create_directory(dataDir() / "Screenshot_3.png");
    auto* album = StartAlbum();
    ASSERT_EQ(album->allScreenShots.size(), 1u);
    EXPECT_EQ(WidthOf(album->allScreenShots[0]), 5);
    EXPECT_TRUE(LogContains("Screenshot skipped: " + (dataDir() / "Screenshot_2.png").string(), LogType::Warning));
    album->CaptureScreenshot_Camera(); // 1
    album->CaptureScreenshot_Camera(); // 2
    album->CaptureScreenshot_Camera(); // 3 is a folder
    EXPECT_EQ(album->allScreenShots.size(), 3u);
    EXPECT_TRUE(
        LogContains("Screenshot could not be saved to: " + (dataDir() / "Screenshot_3.png").string(), LogType::Error));
    EXPECT_FALSE(LogContains("Screenshot saved to: " + dataDir().string() + "/Screenshot_3.png"));
}

// A capture here returns while its picture is still being drawn, and the photo joins the list at a
// later call. Three captures list photos 1 and 2; the fourth settles number 3, which fails on the
// folder and leaves 2 entries; FinishLater then adds number 4, which makes 3.
TEST_F(AlbumTest, PhotosDrawnInChildProcessesAreKeptAtTheirTurnAndAFolderInTheWayIsLoggedThen) {
    RenderSystem::Install(engine(), Renderer::Mode::OffscreenChild);
    std::filesystem::create_directory(dataDir() / "Screenshot_3.png");
    auto* album = StartAlbum();
    album->displayImage = MakeObjectWith<Image>("Shown");
    const auto saved = [&](int n) {
        return LogContains("Screenshot saved to: " + dataDir().string() + "/Screenshot_" + std::to_string(n) + ".png");
    };
    for (int k = 0; k < 3; ++k) album->CaptureScreenshot_Camera();
    // The first was waited for when the second was taken; the second is kept now, while drawn.
    ASSERT_EQ(album->allScreenShots.size(), 2u);
    EXPECT_TRUE(saved(1));
    EXPECT_EQ(album->displayImage->sprite, album->allScreenShots.back());
    EXPECT_TRUE(Sprites::Pending(album->allScreenShots.back()));
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "Screenshot_2.png"));
    auto* second = MakeObjectWith<ScreenshotHandler>("Other");
    Step();
    EXPECT_EQ(second->allScreenShots.size(), 2u) << "a listing finds every photo kept";
    EXPECT_TRUE(saved(2));

    album->CaptureScreenshot_Camera();
    EXPECT_EQ(Png::Read(dataDir() / "Screenshot_2.png")->width, 16);
    EXPECT_EQ(WidthOf(album->allScreenShots.back()), 16);
    EXPECT_TRUE(
        LogContains("Screenshot could not be saved to: " + (dataDir() / "Screenshot_3.png").string(), LogType::Error));
    EXPECT_EQ(album->allScreenShots.size(), 2u) << "the third is no photo of the album";

    Photo::FinishLater();
    ASSERT_EQ(album->allScreenShots.size(), 3u);
    EXPECT_TRUE(saved(4));
    EXPECT_FALSE(saved(3));
    for (const std::string& sprite : album->allScreenShots) EXPECT_EQ(WidthOf(sprite), 16) << sprite;
}

// The panel's wait is bracketed: still hidden two frames after P, shown once 2.05 s more have
// passed.
TEST_F(AlbumTest, TheKeysTakePhotosAndAScreenPhotoShowsThePanelAfterTwoSeconds) {
    auto* album = StartAlbum();
    album->uiPanel = MakeObject("Panel");
    album->uiPanel->SetActive(false);
    engine().input().TapKey("M");
    Step();
    EXPECT_EQ(album->allScreenShots.size(), 1u);
    engine().input().TapKey("P");
    Step(2);
    EXPECT_EQ(album->allScreenShots.size(), 2u);
    EXPECT_FALSE(album->uiPanel->activeSelf());
    StepSeconds(2.05);
    EXPECT_TRUE(album->uiPanel->activeSelf());
}

// Scaled time stands still at scale 0, so the flash and the hold must run on unscaled time. The
// second photo comes about 1.4 s after the first. Being visible 1.5 s later, about 2.9 s after the
// first, shows that the two seconds began anew; 0.6 s more passes their end.
TEST_F(AlbumTest, ANewPhotoFlashesAndShowsSmallForItsSecondsEvenWhilePaused) {
    auto* album = StartAlbum();
    GameObject* flash = MakeObject("Flash");
    flash->AddComponent<CanvasGroup>();
    flash->SetActive(false);
    GameObject* photo = MakeObject("Photo");
    album->displayImage = photo->AddComponent<Image>();
    auto* preview = photo->AddComponent<PhotoPreview>();
    preview->flash = flash->GetComponent<CanvasGroup>();
    preview->holdSeconds = 2;
    photo->SetActive(false);

    Time::SetTimeScale(0);
    engine().input().TapKey("M");
    Step();
    ASSERT_TRUE(photo->activeSelf());
    EXPECT_EQ(album->displayImage->sprite, album->allScreenShots.back());
    EXPECT_TRUE(flash->activeSelf());
    StepSeconds(0.4);
    EXPECT_FALSE(flash->activeSelf()) << "the flash is short";
    EXPECT_TRUE(photo->activeSelf());

    // A second photo while the first is shown: a flash and two seconds of its own.
    StepSeconds(1.0);
    album->CaptureScreenshot_Camera();
    Step();
    EXPECT_TRUE(flash->activeSelf());
    StepSeconds(1.5);
    EXPECT_TRUE(photo->activeSelf());
    StepSeconds(0.6);
    EXPECT_FALSE(photo->activeSelf());
    Time::SetTimeScale(1);
}

TEST_F(AlbumTest, FilesTooBigForAPhotoAreSkippedUnreadAndTheRestOfTheAlbumLoads) {
    WritePhoto("Screenshot_1.png", 5, 10);
    // A sparse file far beyond memory: read whole, it ended the game at start.
    std::ofstream(dataDir() / "Screenshot_2.png") << "\x89PNG";
    // 64 << 30 is 68719476736, the byte count the log line must name; the wide type keeps the
    // shift from overflowing an int.
    std::filesystem::resize_file(dataDir() / "Screenshot_2.png", std::uintmax_t(64) << 30);
    // A small file whose header claims a picture the decoder would need 800 MB for.
    RgbImage wide(16384, 1);
    std::vector<std::uint8_t> png = Png::Encode(wide);
    // A PNG keeps its height big-endian in bytes 20 to 23, right after the width. The bytes 00 00
    // 40 00 read as 0x4000 = 16384. The header's checksum is not recomputed, and the warning
    // expected below is still the one about size.
    for (int k = 0; k < 4; ++k) png[20 + k] = k == 3 ? 0 : k == 2 ? 0x40 : 0; // height 16384
    std::ofstream(dataDir() / "Screenshot_3.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    auto* album = StartAlbum();
    ASSERT_EQ(album->allScreenShots.size(), 1u);
    EXPECT_EQ(WidthOf(album->allScreenShots[0]), 5);
    EXPECT_TRUE(LogContains("Screenshot skipped: " + (dataDir() / "Screenshot_2.png").string() +
                                ": the file holds 68719476736 bytes, more than 16777216",
                            LogType::Warning));
    EXPECT_TRUE(LogContains("Screenshot skipped: " + (dataDir() / "Screenshot_3.png").string() +
                                ": a picture of 16384x16384 is bigger than any photo of the game",
                            LogType::Warning));
}

TEST_F(AlbumTest, ALongSessionKeepsTheSlideshowsPhotosAndTheLatestOnly) {
    auto* album = StartAlbum();
    album->displayImage = MakeObjectWith<Image>("Shown");
    const std::size_t kept = ScreenshotHandler::kShownPhotos;
    // Past the limit the list stops growing: the first photos stay and one last place goes to the
    // newest, so thirty captures more still leave kept + 1 entries.
    for (std::size_t k = 0; k < kept + 30; ++k) album->CaptureScreenshot_Camera();
    ASSERT_EQ(album->allScreenShots.size(), kept + 1);
    for (const std::string& sprite : album->allScreenShots) EXPECT_TRUE(Sprites::Find(sprite)) << sprite;
    EXPECT_EQ(album->displayImage->sprite, album->allScreenShots.back()) << "the photo just taken is shown";
    // The photos that were latest before it are gone from memory, their files stay.
    EXPECT_FALSE(Sprites::Find("Album/" + std::to_string(std::stoul(album->allScreenShots.back().substr(6)) - 1)));
    EXPECT_TRUE(std::filesystem::exists(dataDir() / ("Screenshot_" + std::to_string(kept + 30) + ".png")));
    // The next run reads no more than a slideshow shows.
    ScreenshotHandler::instance = nullptr;
    // With instance cleared this handler takes the album's role as in a new run, and lists kept of
    // the kept + 30 files.
    auto* next = MakeObjectWith<ScreenshotHandler>("Next");
    Step();
    EXPECT_EQ(next->allScreenShots.size(), kept);
}

} // namespace
} // namespace wt
