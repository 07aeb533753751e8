/*
 * Plays a timed effect driven by one clock, since_, which Play sets to 0, Update advances and Stop
 * sets back to -1. Gates start it through GuideTarget::onReached, and other targets are ignored.
 */
#include "GatePassFeedback.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"

namespace wt {
namespace {

RectTransform* RectOf(const Ref<CanvasGroup>& group) {
    return group ? group->gameObject().GetComponent<RectTransform>() : nullptr;
}

} // namespace

void GatePassFeedback::Describe(TypeBuilder<GatePassFeedback>& t) {
    t.Field("flash", &GatePassFeedback::flash);
    t.Field("coinPop", &GatePassFeedback::coinPop);
    t.Method("Play", &GatePassFeedback::Play);
}

void GatePassFeedback::OnEnable() { reached_ = GuideTarget::onReached.Add(this, &GatePassFeedback::OnReached); }

void GatePassFeedback::OnDisable() {
    reached_.Reset();
    Stop();
}

void GatePassFeedback::OnReached(GuideTarget& target) {
    if (target.isGate()) Play();
}

void GatePassFeedback::Play() {
    // The resting position is taken once only. A second gate passed during a pop would otherwise
    // store the raised position, and the coin would start higher each time.
    if (RectTransform* rect = RectOf(coinPop); rect && !popHomeKnown_) {
        popHome_ = rect->anchoredPosition;
        popHomeKnown_ = true;
    }
    since_ = 0;
    if (flash) flash->gameObject().SetActive(true);
    if (coinPop) coinPop->gameObject().SetActive(true);
    // Applies the state for time 0 at once, so the first visible frame does not show leftover
    // alpha or position.
    Update();
}

void GatePassFeedback::Update() {
    if (since_ < 0) return;
    const float t = since_;
    since_ += Time::deltaTime();
    if (flash) {
        flash->alpha = kFlashAlpha * std::max(0.0f, 1 - t / kFlashSeconds);
        if (t >= kFlashSeconds) flash->gameObject().SetActive(false);
    }
    if (coinPop) {
        // At 0.6 s, k is 0.5 and rise is 0.75, so the coin stands 82.5 above home with an alpha of
        // about 0.83.
        const float k = std::min(1.0f, t / kPopSeconds);
        const float rise = 1 - (1 - k) * (1 - k); // fast out of the gate, slowing as it fades
        if (RectTransform* rect = RectOf(coinPop)) rect->anchoredPosition = {popHome_.x, popHome_.y + kPopRise * rise};
        coinPop->alpha = k < 0.4f ? 1.0f : 1 - (k - 0.4f) / 0.6f;
        if (k >= 1) coinPop->gameObject().SetActive(false);
    }
    if (t >= std::max(kFlashSeconds, kPopSeconds)) Stop();
}

void GatePassFeedback::Stop() {
    since_ = -1;
    if (flash) flash->gameObject().SetActive(false);
    if (coinPop) {
        coinPop->gameObject().SetActive(false);
        if (RectTransform* rect = RectOf(coinPop); rect && popHomeKnown_) rect->anchoredPosition = popHome_;
    }
}

} // namespace wt
