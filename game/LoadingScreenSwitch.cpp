/*
 * Loads the named scene on enable, first setting the time scale to 1 so a pause does not carry
 * over.
 */
#include "LoadingScreenSwitch.h"

#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace wt {

void LoadingScreenSwitch::Describe(TypeBuilder<LoadingScreenSwitch>& t) {
    t.Field("sceneName", &LoadingScreenSwitch::sceneName);
}

void LoadingScreenSwitch::OnEnable() {
    Time::SetTimeScale(1);
    SceneManager::LoadScene(sceneName);
}

} // namespace wt
