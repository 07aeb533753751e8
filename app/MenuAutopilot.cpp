/*
 * Presses its way through the front end one button at a time. Each frame Step finds the shown
 * screen and holds off until look_ calls it settled, then OnMenu picks a button by the method it
 * calls; with no MenuManager, OutsideMenu looks for one in the active scene instead. A successful
 * press resets look_, so what comes next gets its own wait. A failed one leaves a message in
 * failure_, which nothing here clears.
 */
#include "MenuAutopilot.h"

#include "AutopilotControls.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "frontend/MenuManager.h"

namespace wt {
namespace {

constexpr int kMainMenu = 0;
constexpr int kModeSelection = 1;

bool Shown(const std::vector<Ref<GameObject>>& screens, int index) {
    return index < static_cast<int>(screens.size()) && AutopilotControls::Shown(screens[index]);
}

} // namespace

bool MenuAutopilot::Press(Button* button, const std::string& what) {
    if (!AutopilotControls::Press(button)) {
        failure_ = "autopilot: the menu's " + what + " could not be pressed";
        return false;
    }
    Debug::Log("Autopilot: pressing " + what);
    look_.Reset();
    return true;
}

bool MenuAutopilot::Step(int level) {
    MenuManager* menu = MenuManager::instance.get();
    if (!menu) {
        OutsideMenu();
        return false;
    }
    const auto& screens = menu->allScreen;
    int shown = -1;
    // The lowest index wins when several screens show; with none, shown stays -1 and look_ is
    // given null.
    for (int i = 0; i < static_cast<int>(screens.size()) && shown < 0; ++i)
        if (Shown(screens, i)) shown = i;
    if (!look_.Settled(shown >= 0 ? screens[shown].get() : nullptr)) return false;
    if (level < 0) return true;
    OnMenu(*menu, shown, level);
    return false;
}

void MenuAutopilot::OutsideMenu() {
    // The ad test screen leads back to the menu; splash, loading and the cutscene are waited on.
    Button* back = backButton_.Find([] {
        Button* found = nullptr;
        for (const auto& root : SceneManager::GetActiveScene().roots())
            if (!root->destroyed() && (found = AutopilotControls::ButtonCalling(*root, "LoadScene"))) break;
        return found;
    });
    // Settled is asked even when no button was found, so look_ is told of those frames too.
    if (look_.Settled(back) && back) Press(back, "ad test screen's back button");
}

void MenuAutopilot::OnMenu(MenuManager& menu, int shown, int level) {
    const auto& screens = menu.allScreen;
    // Tested first and not through shown, so level selection wins even if a screen of lower index
    // is up as well.
    if (Shown(screens, MenuManager::kLevelSelectionScreen)) {
        // level counts from 0 and the messages from 1: level 4 needs at least five entries and is
        // reported as level 5.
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
        Press(AutopilotControls::ButtonCalling(*screens[kModeSelection], "LoadOverViewScene"), "story mode button");
    } else if (Shown(screens, kMainMenu)) {
        Press(AutopilotControls::ButtonCalling(*screens[kMainMenu], "PlayButton_AD"), "play button");
    } else if (shown >= 0) {
        // Garage, settings, shop and the like: their way back to the main menu. Screens
        // without one (the advert and loading screens) move on by themselves.
        if (Button* back = AutopilotControls::ButtonCalling(*screens[shown], "CurrentScreen", kMainMenu))
            Press(back, screens[shown]->name() + " screen's way back");
    }
}

} // namespace wt
