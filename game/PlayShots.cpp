#include "PlayShots.h"

#include "EventManager.h"
#include "StorySteps.h"

namespace wt {

Sequence PlayShots(bool& cameraEnd, std::vector<ShotCut> cuts) {
    for (const ShotCut& shot : cuts) {
        co_await WaitUntil([&cameraEnd] { return cameraEnd; });
        if (shot.hold > 0) co_await WaitForSeconds(shot.hold);
        cameraEnd = false;
        if (shot.cut) shot.cut();
    }
}

Sequence FadeIntoCompletion(double hold) {
    story::StartFade();
    co_await WaitForSeconds(hold);
    // The level's last shot is over: listeners of its shots, ours and any other
    // script's, stop hearing camera ends here (a later cutscene subscribes anew).
    EventManager::Clear(EventManager::onCameraEnd);
}

} // namespace wt
