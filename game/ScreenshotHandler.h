#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "render/Camera.h"
#include "render/EncodedPhoto.h"
#include "render/PendingPng.h"
#include "render/RgbImage.h"

namespace wt {

// The run's photo album: photos of the story kept as "Screenshot_<n>.png" in the
// persistent data directory and read back at start-up, so level 5 can show them.
class ScreenshotHandler : public Component {
public:
    static inline Ref<ScreenshotHandler> instance;
    static constexpr double kPanelDelay = 2, kScreenPhotoHold = 8;
    // Photo files bigger than this, or pictures wider or taller, are no photo of the game.
    static constexpr std::uintmax_t kMaxPhotoFileBytes = 16u << 20;
    static constexpr int kMaxPhotoSide = 4096;
    // The album's first pictures, those a memories slideshow shows; later ones are not kept
    // beyond the latest, so a long session's album stays the same size.
    static constexpr std::size_t kShownPhotos = 16;

    Ref<Image> displayImage;
    // Sprite names, in album order: those read at start-up, then this run's photos; at most
    // kShownPhotos of them, and the latest photo after them.
    std::vector<std::string> allScreenShots;
    Ref<GameObject> uiPanel;
    Ref<AudioSource> cameraClick;
    Ref<Camera> cameraToUse;
    int width = 1920;
    int height = 1080;

    static void Describe(TypeBuilder<ScreenshotHandler>& t);
    static std::filesystem::path PhotoPath(int number);
    static bool IsPhotoFile(const std::filesystem::path& path);

    void CaptureScreenshot_Camera();
    void TakeScreenshot();
    void LoadAllScreenShots();
    void PlayCamerClick();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Sequence CaptureScreenshot();
    // Writes the photo as the next number; false (logged) when the file cannot be written.
    bool SavePhoto(const std::vector<std::uint8_t>& png, std::filesystem::path& path);
    bool AddToAlbum(const std::filesystem::path& path);
    // A photo just saved to path, whose bytes need not be read back.
    bool AddToAlbum(const std::filesystem::path& path, EncodedPhoto photo);
    void KeepInAlbum(std::string sprite);
    // Saves a camera photo into the album, once it is drawn.
    void KeepCameraPhoto(EncodedPhoto photo);
    // The same for one handed over while it is still being drawn: all the player sees happens now,
    // its file is written and its album picture filled once its PNG comes.
    void KeepPendingPhoto(int width, int height, PendingPng& png);
    void ShowLatest();

    int num = 0;
    std::string filePath;
    RgbImage screenshot;
};

} // namespace wt
