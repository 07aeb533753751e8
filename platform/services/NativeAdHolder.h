#pragma once

#include <optional>
#include <string>

#include "AdInfo.h"
#include "NativeAd.h"
#include "NativeAdView.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The native-ad SDK's holder on a scene object: it fetches an advert for its
// tag, lays it into its display part and reports the advert's load, impression
// and revenue. With fetch-by-trigger it fetches when a body with the trigger
// tag enters the object's trigger volume, and then stays disarmed until
// RearmFetchByTrigger; otherwise it fetches when it starts. The impression is
// booked on the first frame the filled holder is live.
class NativeAdHolder : public Component {
public:
    std::string adTag;
    bool fetchByTrigger = true;
    std::string triggerTag = "Player";
    Ref<NativeAdView> adView;

    Event<> OnAdLoaded;
    Event<> OnAdImpression;
    Event<const AdInfo&> OnAdPaid;

    static void Describe(TypeBuilder<NativeAdHolder>& t);

    void RearmFetchByTrigger() { armed_ = true; }
    bool armed() const { return armed_; }
    bool fetching() const { return fetching_; }
    // The advert on display, if any.
    const std::optional<NativeAd>& advert() const { return advert_; }
    int impressions() const { return impressions_; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Fetch();
    void Fill(const std::optional<NativeAd>& ad);

    bool armed_ = true;
    bool fetching_ = false;
    bool impressionDue_ = false;
    int impressions_ = 0;
    std::optional<NativeAd> advert_;
};

} // namespace wt
