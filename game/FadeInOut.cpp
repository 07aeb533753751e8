#include "FadeInOut.h"

#include "EventManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace wt {

void FadeInOut::Describe(TypeBuilder<FadeInOut>& t) {
    t.Method("OnFadeEvent", &FadeInOut::OnFadeEvent);
    t.Method("OnComplete", &FadeInOut::OnComplete);
}

void FadeInOut::OnFadeEvent() {
    Debug::Log("OnFadeEvent");
    if (!EventManager::onFadeIn.empty())
        EventManager::Raise(EventManager::onFadeIn);
    else
        Debug::LogError("onFadeIn is null");
}

void FadeInOut::OnComplete() {
    Debug::Log("OnComplete");
    gameObject().SetActive(false);
}

// Each fade serves the sequences that asked for it: once the overlay goes, every
// onFadeIn listener goes with it, the owners that never unsubscribe rely on this
// (the finish point's cutscene, the level ends' completion screens).
void FadeInOut::OnDisable() { EventManager::Clear(EventManager::onFadeIn); }

} // namespace wt
