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
        EventManager::onFadeIn.Invoke();
    else
        Debug::LogError("onFadeIn is null");
}

void FadeInOut::OnComplete() {
    Debug::Log("OnComplete");
    gameObject().SetActive(false);
}

void FadeInOut::OnDisable() { EventManager::onFadeIn.Clear(); }

} // namespace wt
