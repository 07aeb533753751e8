/*
 * Converts advert enums to and from the text used by the driver, the settings and the SDK. Error
 * codes and formats each have one table that serves both directions, so a name written by one
 * function is read back by its counterpart. Labels and view positions go to text only.
 */
#include <stdexcept>
#include <utility>

#include "AdError.h"
#include "AdFormat.h"
#include "AdViewPosition.h"
#include "NameTable.h"

namespace wt {
namespace {

// A code added to the enum needs a row here, or AdErrorCodeFromName throws for its name.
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
    {AdFormat::Interstitial, "interstitial"},
    {AdFormat::Rewarded, "rewarded"},
    {AdFormat::Banner, "banner"},
    {AdFormat::MRec, "mrec"},
    {AdFormat::AppOpen, "appopen"},
};

} // namespace

std::string AdErrorCodeName(AdErrorCode code) { return NameIn(kErrorNames, code, "Unspecified"); }

AdErrorCode AdErrorCodeFromName(std::string_view name) {
    if (auto code = ValueIn(kErrorNames, name)) return *code;
    throw std::invalid_argument("unknown ad error code '" + std::string(name) + "'");
}

std::string AdFormatName(AdFormat format) { return NameIn(kFormatNames, format, "interstitial"); }

AdFormat AdFormatFromName(std::string_view name) {
    if (auto format = ValueIn(kFormatNames, name)) return *format;
    // The accepted names are spelled out by hand here, so a new row in kFormatNames must be added
    // to this text too.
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
    // Reached only by a value cast from outside the enum, since the switch covers its five
    // members.
    return "INTER";
}

std::string AdViewPositionName(AdViewPosition position) {
    static const char* names[] = {"TopLeft",     "TopCenter",  "TopRight",     "Centered",   "CenterLeft",
                                  "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};
    // The enum value is the index, so the array must keep the order of AdViewPosition: CenterLeft
    // is 4 and picks the fifth name.
    return names[static_cast<int>(position)];
}

} // namespace wt
