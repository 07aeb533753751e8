/*
 * Registers the menu-side component classes, each under a string equal to its C++ class name, so a
 * class rename leaves the registered name as it was until the string is edited too.
 * RegisterGameTypes runs ahead of them.
 */
#include "FrontendTypes.h"

#include "InAppLoadingMenu.h"
#include "JeepSelectionAnim.h"
#include "LoadSceneManager.h"
#include "MenuManager.h"
#include "ModeSelectCutScene.h"
#include "Setting.h"
#include "Splash.h"
#include "engine/Registry.h"
#include "game/GameTypes.h"

namespace wt {

void RegisterFrontendTypes() {
    RegisterGameTypes(); // menu scenes use the audio manager, fades and hide timers
    Registry::Register<Splash>("Splash");
    Registry::Register<LoadSceneManager>("LoadSceneManager");
    Registry::Register<InAppLoadingMenu>("InAppLoadingMenu");
    Registry::Register<MenuManager>("MenuManager");
    Registry::Register<JeepSelectionAnim>("JeepSelectionAnim");
    Registry::Register<Setting>("Setting");
    Registry::Register<ModeSelectCutScene>("ModeSelectCutScene");
}

} // namespace wt
