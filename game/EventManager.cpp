#include "EventManager.h"

namespace wt {

void EventManager::ClearAll() {
    for (Event<>* e : {&onEngineStart, &onFadeIn, &onCameraEnd, &onLevelEnd, &onLevelStart,
                       &onEnableCameraObjects, &onMainGorrila, &onGiraffaCross, &onArmyCross, &onFeulLow,
                       &onGameEnd, &onMemories})
        e->Clear();
}

} // namespace wt
