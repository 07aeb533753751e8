#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace wt {

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight, AutoRotation };

// The app around the game: focus (pause and resume), quitting, links, quality
// levels, the screen and the persistent data folder.
class Application {
public:
    Application(std::filesystem::path dataDir, bool headless);

    static const std::filesystem::path& persistentDataPath();
    static bool isHeadless();
    static void Quit();
    // Opens http(s) and store links in the desktop's browser; headless it only logs.
    static void OpenURL(std::string_view url);
    // In the background: the window lost focus or was minimised (app.pause), or a screen
    // of an outside service covers the game (a full-screen advert, the store's dialog).
    static bool isPaused();

    static const std::vector<std::string>& qualityNames();
    static int GetQualityLevel();
    static void SetQualityLevel(int level);

    static int screenWidth();
    static int screenHeight();
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation o);
    static bool screenNeverSleeps();
    static void SetScreenNeverSleeps(bool never);

    // The window's focus. OnApplicationPause goes to every live component when the app
    // enters or leaves the background, once each way, whatever the reasons.
    void SetPaused(bool paused);
    // A screen of an outside service (named by `who`) covers the game, or no longer does.
    void SetCovered(const std::string& who, bool covered);
    bool isInBackground() const { return !background_.empty(); }
    void SetScreenSize(int width, int height);
    bool quitRequested() const { return quitRequested_; }
    const std::vector<std::string>& openedLinks() const { return openedLinks_; }

private:
    std::filesystem::path dataDir_;
    bool headless_;
    std::set<std::string> background_; // why the app is in the background
    bool quitRequested_ = false;
    int quality_ = 2;
    int width_ = 1280;
    int height_ = 720;
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
    bool neverSleep_ = false;
    std::vector<std::string> openedLinks_;
};

} // namespace wt
