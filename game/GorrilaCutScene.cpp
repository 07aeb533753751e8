/*
 * Keeps clips and path speed in step through fixed waits in one coroutine: clip 0 goes with
 * walking, clips 1 and 2 with the two stops. Counted from Start, the stops begin at about 5.2 s
 * and 14.2 s.
 */
#include "GorrilaCutScene.h"

#include "ScreenshotHandler.h"

namespace wt {

void GorrilaCutScene::Describe(TypeBuilder<GorrilaCutScene>& t) {
    t.Field("animation", &GorrilaCutScene::animation);
    t.Field("animNames", &GorrilaCutScene::animNames);
}

void GorrilaCutScene::Start() {
    pathFollower = GetComponent<PathFollower>();
    StartCoroutine(Gorrila_CutScene());
}

void GorrilaCutScene::PlayClip(std::size_t index) {
    // An index beyond the list plays nothing, so a short animNames leaves the previous clip
    // running.
    if (animation && index < animNames.size()) animation->Play(animNames[index]);
}

void GorrilaCutScene::SetPathSpeed(float speed) {
    if (pathFollower) pathFollower->SetSpeed(speed);
}

Sequence GorrilaCutScene::Gorrila_CutScene() {
    co_await WaitForSeconds(0.2);
    PlayClip(0);
    co_await WaitForSeconds(5);
    PlayClip(1);
    SetPathSpeed(0);
    co_await WaitForSeconds(3);
    SetPathSpeed(1);
    PlayClip(0);
    co_await WaitForSeconds(6);
    PlayClip(2);
    SetPathSpeed(0);
    if (ScreenshotHandler* album = ScreenshotHandler::instance.get()) album->CaptureScreenshot_Camera();
    co_await WaitForSeconds(4);
    SetPathSpeed(1);
    PlayClip(0);
    co_await WaitForSeconds(10);
}

} // namespace wt
