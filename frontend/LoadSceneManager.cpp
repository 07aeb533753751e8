/*
 * Start schedules LoadScene after delay, 3 by default; LoadScene then switches to sceneName, which
 * is MainMenu unless content sets another.
 */
#include "LoadSceneManager.h"

#include "engine/SceneManager.h"

namespace wt {

void LoadSceneManager::Describe(TypeBuilder<LoadSceneManager>& t) {
    t.Field("delay", &LoadSceneManager::delay);
    t.Field("sceneName", &LoadSceneManager::sceneName);
    t.Method("LoadScene", &LoadSceneManager::LoadScene);
}

void LoadSceneManager::Start() {
    Invoke("LoadScene", delay, [this] { LoadScene(); });
}

void LoadSceneManager::LoadScene() { SceneManager::LoadScene(sceneName); }

} // namespace wt
