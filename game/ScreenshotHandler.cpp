/*
 * Takes photos by two routes, writes them as numbered PNG files and keeps their pictures as sprite
 * names in one capped album. M asks Photo for the main camera's view, which comes back either
 * encoded or still being drawn; P starts a coroutine that reads the screen at the end of the
 * frame. Both routes raise num for the file and, when all goes well, end by pointing displayImage
 * at the newest picture. Sprite names come from gAlbumPictures + 1 and KeepInAlbum then advances
 * the counter, so naming and keeping must stay paired.
 */
#include "ScreenshotHandler.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "render/Photo.h"
#include "render/Png.h"
#include "render/Sprites.h"

namespace wt {
namespace {

constexpr std::string_view kPrefix = "Screenshot_";
constexpr std::string_view kSuffix = ".png";

// Every album picture gets a sprite name of its own: a replaced file keeps its old picture.
unsigned gAlbumPictures = 0;

std::string SpriteName(unsigned serial) { return "Album/" + std::to_string(serial); }

// Spells the file name out again instead of using kPrefix and kSuffix, so a change to those has to
// be made here too.
std::string SavedLine(int number) {
    return "Screenshot saved to: " + Application::persistentDataPath().string() + "/Screenshot_" +
           std::to_string(number) + ".png";
}

// What would keep a photo's file from being written, found out before its bytes are there: a
// folder in its place, or one that takes no new file.
bool CanWrite(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    // A path that does not exist yet is no directory, so an error left in ec here is not a
    // failure.
    if (std::filesystem::is_directory(path, ec)) {
        error = std::strerror(EISDIR);
        return false;
    }
    // The probe sits beside the photo, for example Screenshot_3.png.part, so the folder is tested
    // without touching a Screenshot_3.png already there.
    std::filesystem::path probe = path;
    probe += ".part";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    ::close(fd);
    std::filesystem::remove(probe, ec);
    return true;
}

} // namespace

void ScreenshotHandler::Describe(TypeBuilder<ScreenshotHandler>& t) {
    t.Field("displayImage", &ScreenshotHandler::displayImage);
    t.Field("uiPanel", &ScreenshotHandler::uiPanel);
    t.Field("cameraClick", &ScreenshotHandler::cameraClick);
    t.Field("cameraToUse", &ScreenshotHandler::cameraToUse);
    t.Field("width", &ScreenshotHandler::width);
    t.Field("height", &ScreenshotHandler::height);
    t.Method("CaptureScreenshot_Camera", &ScreenshotHandler::CaptureScreenshot_Camera);
    t.Method("TakeScreenshot", &ScreenshotHandler::TakeScreenshot);
    t.Method("LoadAllScreenShots", &ScreenshotHandler::LoadAllScreenShots);
    t.Method("PlayCamerClick", &ScreenshotHandler::PlayCamerClick);
}

std::filesystem::path ScreenshotHandler::PhotoPath(int number) {
    return Application::persistentDataPath() / (std::string(kPrefix) + std::to_string(number) + std::string(kSuffix));
}

// Looks at the two ends of the name only: Screenshot_12.png passes and so does Screenshot_.png,
// while a leftover Screenshot_12.png.part does not.
bool ScreenshotHandler::IsPhotoFile(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    return name.size() >= kPrefix.size() + kSuffix.size() && name.starts_with(kPrefix) && name.ends_with(kSuffix);
}

// The first handler to wake becomes the shared instance and outlives scene changes; a later one
// returns with neither done.
void ScreenshotHandler::Awake() {
    if (instance) return;
    instance = this;
    SceneManager::DontDestroyOnLoad(&gameObject());
}

// A photo still being drawn is kept while the album is there to take it.
void ScreenshotHandler::OnDestroy() { Photo::FinishLater(); }

void ScreenshotHandler::Start() {
    LoadAllScreenShots();
    cameraToUse = Camera::main();
}

void ScreenshotHandler::Update() {
    if (Input::GetKeyDown("P")) TakeScreenshot();
    if (Input::GetKeyDown("M")) CaptureScreenshot_Camera();
}

void ScreenshotHandler::LoadAllScreenShots() {
    // Every photo already kept is in its file.
    Photo::SettlePending();
    // The error_code forms keep a directory that cannot be read from throwing: it costs a warning
    // and leaves the album as it was.
    std::error_code ec;
    std::filesystem::directory_iterator it(Application::persistentDataPath(), ec);
    if (ec) {
        Debug::LogWarning("Screenshots: cannot list " + Application::persistentDataPath().string() + ": " +
                          ec.message());
        return;
    }
    // Listing order on purpose: the album keeps the order the directory gives.
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        // Stops at 16 pictures, so loading never fills the extra place KeepInAlbum holds for the
        // latest photo.
        if (allScreenShots.size() >= kShownPhotos) break;
        // If the file type cannot be read this is false and only that entry is skipped, since
        // increment sets ec afresh.
        if (IsPhotoFile(it->path()) && it->is_regular_file(ec)) AddToAlbum(it->path());
    }
}

bool ScreenshotHandler::AddToAlbum(const std::filesystem::path& path) {
    std::string error;
    std::string sprite = SpriteName(gAlbumPictures + 1);
    // The file's own bytes: the album holds its photos as PNG, decoded only while shown.
    std::optional<std::vector<std::uint8_t>> png = Png::ReadWithin(path, kMaxPhotoFileBytes, kMaxPhotoSide, &error);
    if (!png || !Sprites::AddPng(sprite, std::move(*png), &error)) {
        // One damaged photo must not cost the player the rest of the album.
        Debug::LogWarning("Screenshot skipped: " + path.string() + ": " + error);
        return false;
    }
    KeepInAlbum(std::move(sprite));
    return true;
}

// The path serves only the log line here; the picture comes from the bytes in hand.
bool ScreenshotHandler::AddToAlbum(const std::filesystem::path& path, EncodedPhoto photo) {
    std::string error;
    std::string sprite = SpriteName(gAlbumPictures + 1);
    if (!Sprites::AddEncoded(sprite, std::move(photo), &error)) {
        Debug::LogWarning("Screenshot skipped: " + path.string() + ": " + error);
        return false;
    }
    KeepInAlbum(std::move(sprite));
    return true;
}

// Expects a sprite already registered under the next serial. The counter moves here, after
// success, so a picture that was refused uses up no name. With kShownPhotos at 16, the 17th
// picture is still appended; the 18th finds 17 entries, and takes the place of the 17th, whose
// sprite is removed.
void ScreenshotHandler::KeepInAlbum(std::string sprite) {
    ++gAlbumPictures;
    // Past the pictures a slideshow can show, only the latest stays, for the display image.
    if (allScreenShots.size() > kShownPhotos) {
        Sprites::Remove(allScreenShots.back());
        allScreenShots.back() = std::move(sprite);
    } else {
        allScreenShots.push_back(std::move(sprite));
    }
}

bool ScreenshotHandler::SavePhoto(const std::vector<std::uint8_t>& png, std::filesystem::path& path) {
    // Raised before the write, so a failed save uses up its number as well. Counting starts from 0
    // in each handler, without looking at the files already there.
    ++num;
    path = PhotoPath(num);
    std::string error;
    if (!Png::WriteEncoded(path, png, &error)) {
        Debug::LogError("Screenshot could not be saved to: " + path.string() + ": " + error);
        return false;
    }
    return true;
}

// Needs an album with at least one entry, because back() on an empty vector is undefined; callers
// come here only after KeepInAlbum has run.
void ScreenshotHandler::ShowLatest() {
    if (!displayImage) return;
    displayImage->sprite = allScreenShots.back();
    displayImage->gameObject().SetActive(true);
}

void ScreenshotHandler::CaptureScreenshot_Camera() {
    cameraToUse = Camera::main();
    if (!cameraToUse) {
        Debug::LogWarning("Screenshot: no camera is drawing the screen");
        return;
    }
    // Photo calls one function with a finished photo or the other with one still being drawn; both
    // use this handler, and OnDestroy calls FinishLater for photos not yet done.
    Photo::FromCameraLater(
        *cameraToUse, width, height, [this](EncodedPhoto photo) { KeepCameraPhoto(std::move(photo)); },
        [this](int w, int h, PendingPng& png) { KeepPendingPhoto(w, h, png); });
}

void ScreenshotHandler::KeepCameraPhoto(EncodedPhoto photo) {
    std::filesystem::path path;
    if (!SavePhoto(photo.png, path)) return;
    Debug::Log(SavedLine(num));
    PlayCamerClick();
    // Comes before the picture is added, so if the album refuses it the image is active with the
    // sprite it had.
    if (displayImage) displayImage->gameObject().SetActive(true);
    if (AddToAlbum(path, std::move(photo))) ShowLatest();
}

void ScreenshotHandler::KeepPendingPhoto(int width, int height, PendingPng& png) {
    ++num;
    const std::filesystem::path path = PhotoPath(num);
    std::string error;
    // Tested up front because the click and the picture below come before the real write, whose
    // failure could then only be logged.
    if (!CanWrite(path, error)) {
        Debug::LogError("Screenshot could not be saved to: " + path.string() + ": " + error);
        return;
    }
    // Path and log line are captured by value and the handler is not: num may have moved on by the
    // time the bytes arrive.
    png.WhenDrawn([path, saved = SavedLine(num)](const std::vector<std::uint8_t>& png) {
        std::string error;
        if (Png::WriteEncoded(path, png, &error))
            Debug::Log(saved);
        else
            Debug::LogError("Screenshot could not be saved to: " + path.string() + ": " + error);
    });
    PlayCamerClick();
    if (displayImage) displayImage->gameObject().SetActive(true);
    std::string sprite = SpriteName(gAlbumPictures + 1);
    // The sprite is registered before its pixels exist, so the album and the display image can
    // already refer to it by name.
    Sprites::AddLater(sprite, width, height, png);
    KeepInAlbum(std::move(sprite));
    ShowLatest();
}

void ScreenshotHandler::TakeScreenshot() { StartCoroutine(CaptureScreenshot()); }

Sequence ScreenshotHandler::CaptureScreenshot() {
    cameraToUse = Camera::main();
    // The frame has to be finished before its pixels are read from the screen.
    co_await WaitForEndOfFrame();
    screenshot = Photo::FromScreen();
    std::filesystem::path path;
    if (SavePhoto(Png::Encode(screenshot), path)) {
        filePath = path.string();
        Debug::Log("Screenshot saved to: " + filePath);
        PlayCamerClick();
        if (displayImage) displayImage->gameObject().SetActive(true);
        // Reads the file just written back in, so this photo passes the same size limits as those
        // loaded at start-up.
        if (AddToAlbum(path)) ShowLatest();
    }
    // The panel opens 2 s later whether or not the save worked. The raw pixels stay in the member
    // for another 8 s, then an empty image replaces them.
    co_await WaitForSeconds(kPanelDelay);
    if (uiPanel) uiPanel->SetActive(true);
    co_await WaitForSeconds(kScreenPhotoHold);
    screenshot = RgbImage();
}

void ScreenshotHandler::PlayCamerClick() {
    if (cameraClick) cameraClick->Play();
}

} // namespace wt
