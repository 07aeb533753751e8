#pragma once

#include <memory>
#include <string>

#include "AdFormat.h"
#include "AdFormatEvents.h"
#include "AdViewPosition.h"
#include "engine/Color.h"
#include "engine/Event.h"

namespace wt {

// The ad-mediation SDK: privacy flags, initialisation with the SDK key, one ad unit per
// format to load, query and show, banner and MREC views, and the mediation debugger.
// Every notification arrives on the main thread in a later frame than the call.
class AdMediationService {
public:
    virtual ~AdMediationService() = default;

    static std::shared_ptr<AdMediationService> CreateDefault();

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    // Interstitial, rewarded, app-open and banner units.
    virtual void LoadAd(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsAdReady(AdFormat format, const std::string& adUnitId) const = 0;
    // Full-screen formats; the placement name is reported with the impression.
    virtual void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    // Banner (Banner) and MREC (MRec) views. Showing a view that has no advert loads one.
    virtual void CreateAdView(AdFormat format, const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void SetBannerWidth(const std::string& adUnitId, float width) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowAdView(AdFormat format, const std::string& adUnitId) = 0;
    virtual void HideAdView(AdFormat format, const std::string& adUnitId) = 0;

    virtual void ShowMediationDebugger() = 0;

    Event<> OnSdkInitializedEvent;
    AdFormatEvents& Events(AdFormat format) { return events_[static_cast<int>(format)]; }

private:
    AdFormatEvents events_[5];
};

} // namespace wt
