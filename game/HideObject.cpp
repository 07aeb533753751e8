/*
 * Each enable arms two routes to Hide_Object, a timed coroutine and an entry in the advert
 * service's after-close list, and Hide_Object takes the entry out again before it deactivates the
 * object.
 */
#include "HideObject.h"

#include "AdService.h"
#include "engine/GameObject.h"

namespace wt {

void HideObject::Describe(TypeBuilder<HideObject>& t) {
    t.Field("timeToHide", &HideObject::timeToHide);
    t.Method("Hide_Object", &HideObject::Hide_Object);
}

void HideObject::OnEnable() {
    AddToAfterClose();
    StartCoroutine(HideLater());
}

Sequence HideObject::HideLater() {
    co_await WaitForSeconds(timeToHide);
    Hide_Object();
}

void HideObject::Hide_Object() {
    RemoveFromAfterClose();
    gameObject().SetActive(false);
}

void HideObject::AddToAfterClose() { AdService::callAfterInterstitial.Add(this, &HideObject::Hide_Object); }

void HideObject::RemoveFromAfterClose() { AdService::callAfterInterstitial.Remove(this, &HideObject::Hide_Object); }

} // namespace wt
