#include "GuideTarget.h"

#include <cmath>

#include "engine/GameObject.h"
#include "physics/Collider.h"

namespace wt {

void GuideTarget::Describe(TypeBuilder<GuideTarget>& t) {
    t.Field("order", &GuideTarget::order);
    t.Field("objective", &GuideTarget::objective);
    t.Field("hideWhenReached", &GuideTarget::hideWhenReached);
    t.Field("passWidth", &GuideTarget::passWidth);
}

bool GuideTarget::isGate() const { return gameObject().CompareTag("checkPoint"); }

bool GuideTarget::available() const { return !reached_ && isActiveAndEnabled(); }

bool GuideTarget::PassedBy(Vector3 position) const {
    if (!isWaymark()) return false;
    const Transform& t = transform();
    const Vector3 offset = position - t.position();
    const float ahead = Vector3::Dot(offset, t.forward()), across = Vector3::Dot(offset, t.right());
    // Near it the arrow moves on already, so that the next leg shows before the bend.
    if (ahead * ahead + across * across <= kPassNear * kPassNear) return true;
    return ahead >= 0 && std::fabs(across) <= passWidth / 2;
}

void GuideTarget::Pass() {
    if (reached_ || !isWaymark()) return;
    reached_ = true;
    onReached.Invoke(*this);
}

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
