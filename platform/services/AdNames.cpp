#include <stdexcept>
#include <utility>

#include "AdError.h"
#include "AdFormat.h"
#include "AdViewPosition.h"

namespace wt {
namespace {

constexpr std::pair<AdErrorCode, const char*> kErrorNames[] = {
    {AdErrorCode::Unspecified, "Unspecified"},
    {AdErrorCode::NoFill, "NoFill"},
    {AdErrorCode::AdLoadFailed, "AdLoadFailed"},
    {AdErrorCode::NetworkError, "NetworkError"},
    {AdErrorCode::NetworkTimeout, "NetworkTimeout"},
    {AdErrorCode::NoNetwork, "NoNetwork"},
    {AdErrorCode::FullscreenAdAlreadyShowing, "FullscreenAdAlreadyShowing"},
    {AdErrorCode::FullscreenAdNotReady, "FullscreenAdNotReady"},
};

constexpr std::pair<AdFormat, const char*> kFormatNames[] = {
    {AdFormat::Interstitial, "interstitial"}, {AdFormat::Rewarded, "rewarded"}, {AdFormat::Banner, "banner"},
    {AdFormat::MRec, "mrec"},                 {AdFormat::AppOpen, "appopen"},
};

} // namespace

std::string AdErrorCodeName(AdErrorCode code) {
    for (auto [c, name] : kErrorNames)
        if (c == code) return name;
    return "Unspecified";
}

AdErrorCode AdErrorCodeFromName(std::string_view name) {
    for (auto [c, n] : kErrorNames)
        if (name == n) return c;
    throw std::invalid_argument("unknown ad error code '" + std::string(name) + "'");
}

std::string AdFormatName(AdFormat format) {
    for (auto [f, name] : kFormatNames)
        if (f == format) return name;
    return "interstitial";
}

AdFormat AdFormatFromName(std::string_view name) {
    for (auto [f, n] : kFormatNames)
        if (name == n) return f;
    throw std::invalid_argument("unknown ad format '" + std::string(name) +
                                "' (interstitial, rewarded, banner, mrec or appopen)");
}

std::string AdFormatLabel(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::Banner: return "BANNER";
    case AdFormat::MRec: return "MREC";
    case AdFormat::AppOpen: return "APPOPEN";
    }
    return "INTER";
}

std::string AdViewPositionName(AdViewPosition position) {
    static const char* names[] = {"TopLeft",    "TopCenter",  "TopRight",     "Centered",   "CenterLeft",
                                  "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};
    return names[static_cast<int>(position)];
}

} // namespace wt
