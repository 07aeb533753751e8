/*
 * Keeps the state of the app around the game and tells components when it goes to or returns from
 * the background. The static methods act on the application of the current engine, so an engine
 * must be current when they are called. Background state is a set of named reasons: SetPaused adds
 * or removes the reason "focus", SetCovered does so for any name, and components are notified only
 * when the set turns from empty to non-empty or back.
 */
#include "Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

#include "Component.h"
#include "Debug.h"
#include "Engine.h"
#include "GameObject.h"
#include "Scene.h"
#include "SceneManager.h"

extern char** environ;

namespace wt {
namespace {

Application& App() { return Engine::current().application(); }

bool SafeLink(std::string_view url) {
    for (std::string_view scheme : {"https://", "http://", "market://", "itms-apps://", "mailto:"})
        if (url.starts_with(scheme)) return url.find_first_of("\n\r") == std::string_view::npos;
    return false;
}

// The step may add or remove components and children, so the loops use indexes and read the size
// afresh each round, and the shared_ptr copies keep the current item alive during its call. The
// caller checks that the first object is active; the recursion checks only children.
void ForEachLiveComponent(GameObject& o, void (*step)(Component&, bool), bool arg) {
    for (std::size_t i = 0; i < o.components().size(); ++i) {
        std::shared_ptr<Component> c = o.components()[i];
        if (c->isActiveAndEnabled()) step(*c, arg);
    }
    for (std::size_t i = 0; i < o.children().size(); ++i) {
        std::shared_ptr<GameObject> child = o.children()[i];
        if (child->activeInHierarchy()) ForEachLiveComponent(*child, step, arg);
    }
}

} // namespace

Application::Application(std::filesystem::path dataDir, bool headless)
    : dataDir_(std::move(dataDir)), headless_(headless) {}

const std::filesystem::path& Application::persistentDataPath() { return App().dataDir_; }
bool Application::isHeadless() { return App().headless_; }
void Application::Quit() { App().quitRequested_ = true; }
bool Application::isPaused() { return App().isInBackground(); }

void Application::OpenURL(std::string_view url) {
    Application& app = App();
    if (!SafeLink(url)) {
        Debug::LogWarning("OpenURL refused a link that is not a web or store address");
        return;
    }
    // Recorded before the headless test, so openedLinks() also lists links that were accepted but
    // not launched.
    app.openedLinks_.emplace_back(url);
    Debug::Log("OpenURL " + std::string(url));
    if (app.headless_) return;
    // No shell: the link is one argument to xdg-open, whatever it holds.
    std::string link(url);
    char* argv[] = {const_cast<char*>("xdg-open"), link.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0)
        Debug::LogWarning("OpenURL: xdg-open could not be started");
    else
        waitpid(pid, nullptr, 0); // xdg-open hands the link on and returns at once
}

const std::vector<std::string>& Application::qualityNames() {
    static const std::vector<std::string> names{"Low", "Medium", "High"};
    return names;
}

int Application::GetQualityLevel() { return App().quality_; }

// Out-of-range levels move to the nearest valid one: with three names, 5 becomes 2 and -1 becomes
// 0.
void Application::SetQualityLevel(int level) {
    App().quality_ = std::clamp(level, 0, static_cast<int>(qualityNames().size()) - 1);
}

int Application::screenWidth() { return App().width_; }
int Application::screenHeight() { return App().height_; }
ScreenOrientation Application::orientation() { return App().orientation_; }
void Application::SetOrientation(ScreenOrientation o) { App().orientation_ = o; }
bool Application::screenNeverSleeps() { return App().neverSleep_; }
void Application::SetScreenNeverSleeps(bool never) { App().neverSleep_ = never; }

void Application::SetScreenSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void Application::SetPaused(bool paused) { SetCovered("focus", paused); }

// Example: focus is lost, an advert covers the game, then focus returns. The advert's reason is
// still in the set, so nothing is sent until it is removed too. Repeating a call with the same
// name changes nothing.
void Application::SetCovered(const std::string& who, bool covered) {
    const bool was = isInBackground();
    if (covered)
        background_.insert(who);
    else
        background_.erase(who);
    const bool paused = isInBackground();
    if (paused == was) return;
    SceneManager& scenes = Engine::current().scenes();
    for (Scene* scene : {&scenes.dontDestroyOnLoad(), &scenes.active()}) {
        // A copy, because a component's OnApplicationPause may add or remove root objects while
        // this loop runs.
        std::vector<std::shared_ptr<GameObject>> roots = scene->roots();
        for (const auto& root : roots)
            if (root->activeInHierarchy())
                ForEachLiveComponent(
                    *root, [](Component& c, bool p) { c.OnApplicationPause(p); }, paused);
    }
}

} // namespace wt
