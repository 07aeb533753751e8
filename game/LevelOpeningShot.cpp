/*
 * Waits for one camera end, then starts the fade and lets its fade-in start the level. Start
 * subscribes before launching the coroutine, and CameraEnd only sets the flag the coroutine polls.
 */
#include "LevelOpeningShot.h"

#include "ActiveState.h"
#include "EventManager.h"
#include "UIManager.h"
#include "engine/GameObject.h"

namespace wt {

void LevelOpeningShot::Describe(TypeBuilder<LevelOpeningShot>& t) {
    t.Method("CameraEnd", &LevelOpeningShot::CameraEnd);
    t.Method("HideStartCutScene", &LevelOpeningShot::HideStartCutScene);
}

void LevelOpeningShot::Start() {
    EventManager::onCameraEnd.Add(this, &LevelOpeningShot::CameraEnd);
    StartCoroutine(StartCutScene());
}

void LevelOpeningShot::OnDisable() {
    EventManager::onCameraEnd.Remove(this, &LevelOpeningShot::CameraEnd);
    // The object may be disabled before the fade-in comes, so this handler is removed along with
    // the camera one.
    EventManager::onFadeIn.Remove(this, &LevelOpeningShot::HideStartCutScene);
}

void LevelOpeningShot::CameraEnd() { isCameraEnd = true; }

Sequence LevelOpeningShot::StartCutScene() {
    co_await WaitUntil([this] { return isCameraEnd; });
    isCameraEnd = false;
    EventManager::onFadeIn.Add(this, &LevelOpeningShot::HideStartCutScene);
    // Without a UIManager no fade is started here, and the level start stays waiting for a fade-in
    // from elsewhere.
    if (UIManager* ui = UIManager::instance.get()) SetActive(ui->fadeInout, true);
}

void LevelOpeningShot::HideStartCutScene() {
    EventManager::onLevelStart.Invoke();
    gameObject().SetActive(false);
}

} // namespace wt
