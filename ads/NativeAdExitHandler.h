#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "services/AdInfo.h"
#include "services/NativeAdHolder.h"

namespace wt {

// On a billboard with a trigger volume: reports each impression of the
// billboard's advert, and re-arms the holder's fetch 15 s after every pass of
// the jeep out of the volume, so that the next pass fetches a fresh advert.
class NativeAdExitHandler : public Component {
public:
    static constexpr double kRearmDelaySeconds = 15;

    static void Describe(TypeBuilder<NativeAdExitHandler>&) {}

    NativeAdHolder* nativeAdHolder() const { return nativeAdHolder_.get(); }

    void Awake() override;
    void Start() override;
    void OnTriggerExit(Collider& other) override;

private:
    void AdImpression();
    void AdPaid(const AdInfo& info);
    Sequence RearmAfterPass();

    Ref<NativeAdHolder> nativeAdHolder_;
};

} // namespace wt
