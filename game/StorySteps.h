#pragma once

#include <cstddef>
#include <vector>

#include "ActiveState.h"
#include "GameData.h"
#include "JeepController.h"
#include "UIManager.h"

namespace wt {

// The steps every level script shares: the fade hand-off, the HUD, and giving the
// jeep back to the player.
namespace story {

inline void StartFade() {
    if (UIManager* ui = UIManager::instance.get()) SetActive(ui->fadeInout, true);
}

inline void ShowHud(bool shown) {
    if (UIManager* ui = UIManager::instance.get()) SetActive(ui->playerUI, shown);
}

inline void GiveJeepBack() {
    if (JeepController* jeep = JeepController::instance.get(); jeep && jeep->vehicleController) {
        jeep->vehicleController->SetCanControl(true);
        jeep->vehicleController->StartEngine();
    }
    ShowHud(true);
}

inline void TakeJeepAway() {
    if (JeepController* jeep = JeepController::instance.get(); jeep && jeep->vehicleController) {
        jeep->vehicleController->SetCanControl(false);
        jeep->vehicleController->KillEngine();
    }
}

// One model per garage jeep, all inactive in the template: the player's own is shown.
inline void ShowPlayerModel(const std::vector<Ref<GameObject>>& models) {
    const int car = GameData::CurrentCarNo();
    if (car >= 0 && static_cast<std::size_t>(car) < models.size()) SetActive(models[car], true);
}

// A cutscene's shots by index; a template may hold fewer than the script plays.
inline void ShowShot(const std::vector<Ref<GameObject>>& shots, std::size_t shot, bool shown) {
    if (shot < shots.size()) SetActive(shots[shot], shown);
}

inline void OpenLevelComplete() {
    if (UIManager* ui = UIManager::instance.get()) SetActive(ui->levelCompleteUI, true);
}

} // namespace story
} // namespace wt
