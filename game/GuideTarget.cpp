#include "GuideTarget.h"

#include "engine/GameObject.h"
#include "physics/Collider.h"

namespace wt {

void GuideTarget::Describe(TypeBuilder<GuideTarget>& t) {
    t.Field("order", &GuideTarget::order);
    t.Field("objective", &GuideTarget::objective);
    t.Field("hideWhenReached", &GuideTarget::hideWhenReached);
}

bool GuideTarget::isGate() const { return gameObject().CompareTag("checkPoint"); }

bool GuideTarget::available() const { return !reached_ && isActiveAndEnabled(); }

void GuideTarget::OnTriggerEnter(Collider& other) {
    // Volumes such as the fuel point stay active after the jeep went through them.
    if (reached_ || !other.gameObject().CompareTag("Player")) return;
    reached_ = true;
    onReached.Invoke(*this);
}

void GuideTarget::Update() {
    // Not in the trigger call itself: the jeep's own dispatch of this volume comes after it.
    if (reached_ && hideWhenReached) gameObject().SetActive(false);
}

} // namespace wt
