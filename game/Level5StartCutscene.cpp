/*
 * Plays a single shot and then fades into the level. Start subscribes to the camera end and starts
 * the coroutine, which polls isCamEnd. The shot's end and a completed skip video both go through
 * SkipCutScene, and the fade-in it subscribes to calls HideStartCutScene.
 */
#include "Level5StartCutscene.h"

#include "ads/AdHooks.h"
#include "EventManager.h"
#include "StorySteps.h"

namespace wt {

void Level5StartCutscene::Describe(TypeBuilder<Level5StartCutscene>& t) {
    t.Field("SkipButton", &Level5StartCutscene::SkipButton);
    t.Method("OnCameraEnd", &Level5StartCutscene::OnCameraEnd);
    t.Method("HideStartCutScene", &Level5StartCutscene::HideStartCutScene);
    t.Method("WatchVideoToSkipIntro", &Level5StartCutscene::WatchVideoToSkipIntro);
    t.Method("OnSkipIntroVideoComplete", &Level5StartCutscene::OnSkipIntroVideoComplete);
}

void Level5StartCutscene::Start() {
    EventManager::onCameraEnd.Add(this, &Level5StartCutscene::OnCameraEnd);
    StartCoroutine(WaitForStartCutScene());
}

void Level5StartCutscene::OnDisable() {
    // Must name the same object and method as the Add in Start, since no subscription handle is
    // kept.
    EventManager::onCameraEnd.Remove(this, &Level5StartCutscene::OnCameraEnd);
}

void Level5StartCutscene::OnCameraEnd() { isCamEnd = true; }

Sequence Level5StartCutscene::WaitForStartCutScene() {
    SetActive(SkipButton, true);
    co_await WaitUntil([this] { return isCamEnd; });
    SkipCutScene();
}

// The fade-in handler is added before the fade starts; in the other order the level start could be
// missed.
void Level5StartCutscene::SkipCutScene() {
    isCamEnd = false;
    SetActive(SkipButton, false);
    EventManager::onFadeIn.Add(this, &Level5StartCutscene::HideStartCutScene);
    story::StartFade();
}

void Level5StartCutscene::OnSkipIntroVideoComplete() {
    AdHooks::Granted(this, &Level5StartCutscene::OnSkipIntroVideoComplete);
    SkipCutScene();
}

// Only requests the video; the cutscene is cut short in the callback passed here.
void Level5StartCutscene::WatchVideoToSkipIntro() {
    AdHooks::Rewarded(this, &Level5StartCutscene::OnSkipIntroVideoComplete, "Lvl_5Strt_skipIntro");
}

void Level5StartCutscene::HideStartCutScene() {
    EventManager::onLevelStart.Invoke();
    gameObject().SetActive(false);
}

} // namespace wt
