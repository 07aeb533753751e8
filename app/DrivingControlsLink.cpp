/*
 * Copies the state of the player HUD and the control mode to the renderer after each frame;
 * without a UI manager the controls are hidden.
 */
#include "DrivingControlsLink.h"

#include "engine/GameObject.h"
#include "game/UIManager.h"
#include "render/DrivingControls.h"
#include "vehicle/ControlModeSelector.h"

namespace wt {

void DrivingControlsLink::EndFrame() {
    UIManager* ui = UIManager::instance.get();
    const bool hud = ui && ui->playerUI && ui->playerUI->activeInHierarchy();
    if (hud != DrivingControls::visible()) DrivingControls::SetVisible(hud);
    DrivingControls::SetMode(static_cast<int>(ControlModeSelector::CurrentMode()));
}

} // namespace wt
