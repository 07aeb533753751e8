/*
 * Requests an advert at start or on a trigger entry and spreads the reporting over two steps. Fill
 * stores and shows the answer and raises OnAdLoaded; the next Update books the impression, then
 * raises the impression and paid events. fetching_ keeps a second request from going out while one
 * is open, and impressionDue_ carries the fill over to Update.
 */
#include "NativeAdHolder.h"

#include "NativeAdService.h"
#include "Services.h"
#include "engine/Debug.h"
#include "physics/Collider.h"

namespace wt {

void NativeAdHolder::Describe(TypeBuilder<NativeAdHolder>& t) {
    t.Field("adTag", &NativeAdHolder::adTag);
    t.Field("fetchByTrigger", &NativeAdHolder::fetchByTrigger);
    t.Field("triggerTag", &NativeAdHolder::triggerTag);
    t.Field("adView", &NativeAdHolder::adView);
    t.Method("RearmFetchByTrigger", &NativeAdHolder::RearmFetchByTrigger);
}

void NativeAdHolder::Start() {
    if (!fetchByTrigger) Fetch();
}

void NativeAdHolder::OnTriggerEnter(Collider& other) {
    if (!fetchByTrigger || !armed_ || !other.gameObject().CompareTag(triggerTag)) return;
    // Disarmed before the answer is known, so a fetch without fill also needs RearmFetchByTrigger.
    armed_ = false;
    Fetch();
}

void NativeAdHolder::Fetch() {
    if (fetching_) return;
    fetching_ = true;
    Ref<NativeAdHolder> self(this);
    Services::Get<NativeAdService>().FetchAd(adTag, [self](const std::optional<NativeAd>& ad) {
        if (self) self->Fill(ad);
    });
}

void NativeAdHolder::Fill(const std::optional<NativeAd>& ad) {
    fetching_ = false;
    if (!ad) {
        Debug::Log("Native ad holder " + adTag + ": no fill");
        return;
    }
    // An answer without fill has returned by now, so it leaves the previous advert in place.
    advert_ = ad;
    if (adView) adView->Show(*ad);
    impressionDue_ = true;
    OnAdLoaded.Invoke();
}

void NativeAdHolder::Update() {
    if (!impressionDue_) return;
    impressionDue_ = false;
    ++impressions_;
    const AdInfo paid = Services::Get<NativeAdService>().RecordImpression(adTag);
    OnAdImpression.Invoke();
    OnAdPaid.Invoke(paid);
}

} // namespace wt
