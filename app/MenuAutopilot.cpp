#include "MenuAutopilot.h"

#include "engine/Binding.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "frontend/MenuManager.h"

namespace wt {
namespace {

constexpr int kMainMenu = 0;
constexpr int kModeSelection = 1;

bool Shown(const std::vector<Ref<GameObject>>& screens, int index) {
    return index < static_cast<int>(screens.size()) && screens[index] && screens[index]->activeInHierarchy();
}

} // namespace

Button* MenuAutopilot::ButtonCalling(GameObject& root, std::string_view method) {
    for (Button* b : root.GetComponentsInChildren<Button>())
        for (const Binding& call : b->onClick)
            if (call.method == method) return b;
    return nullptr;
}

bool MenuAutopilot::Settled(const void* screen) {
    if (screen != screen_) {
        screen_ = screen;
        since_ = Time::time();
    }
    return Time::time() - since_ >= kLook;
}

bool MenuAutopilot::Press(Button* button, const std::string& what) {
    if (!button || !button->Click()) {
        failure_ = "autopilot: the menu's " + what + " could not be pressed";
        return false;
    }
    Debug::Log("Autopilot: pressing " + what);
    screen_ = nullptr; // the next screen gets its own look
    return true;
}

bool MenuAutopilot::Step(int level) {
    MenuManager* menu = MenuManager::instance.get();
    if (!menu) {
        Settled(nullptr); // splash, loading or the cutscene, which it watches
        return false;
    }
    const auto& screens = menu->allScreen;
    int shown = -1;
    for (int i = 0; i < static_cast<int>(screens.size()) && shown < 0; ++i)
        if (Shown(screens, i)) shown = i;
    if (!Settled(shown >= 0 ? screens[shown].get() : nullptr)) return false;
    if (level < 0) return true;
    OnMenu(*menu, level);
    return false;
}

void MenuAutopilot::OnMenu(MenuManager& menu, int level) {
    const auto& screens = menu.allScreen;
    if (Shown(screens, MenuManager::kLevelSelectionScreen)) {
        if (level >= static_cast<int>(menu.levels.size()) || !menu.levels[level]) {
            failure_ = "autopilot: the level selection has no button for level " + std::to_string(level + 1);
            return;
        }
        Button* b = menu.levels[level]->GetComponent<Button>();
        if (b && !b->IsInteractable()) {
            failure_ = "autopilot: level " + std::to_string(level + 1) + " is locked";
            return;
        }
        Press(b, "level " + std::to_string(level + 1) + " button");
    } else if (Shown(screens, kModeSelection)) {
        Press(ButtonCalling(*screens[kModeSelection], "LoadOverViewScene"), "story mode button");
    } else if (Shown(screens, kMainMenu)) {
        Press(ButtonCalling(*screens[kMainMenu], "PlayButton_AD"), "play button");
    }
}

} // namespace wt
