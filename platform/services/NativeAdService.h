#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "AdInfo.h"
#include "NativeAd.h"

namespace wt {

// The native-ad SDK behind the in-world ad holders: fetches an advert for a
// holder's tag and books the impressions the holders report.
class NativeAdService {
public:
    // The fetched advert, or nothing when there was no fill.
    using Answer = std::function<void(const std::optional<NativeAd>&)>;

    virtual ~NativeAdService() = default;

    static std::shared_ptr<NativeAdService> CreateDefault();

    // Answers on the main thread, in a later frame than the call.
    virtual void FetchAd(const std::string& adTag, Answer answer) = 0;
    // The revenue record of one impression of the holder's advert.
    virtual AdInfo RecordImpression(const std::string& adTag) = 0;
};

} // namespace wt
