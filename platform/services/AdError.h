#pragma once

#include <string>
#include <string_view>

namespace wt {

// The error codes the mediation SDK reports for failed loads and displays.
enum class AdErrorCode {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
};

struct AdErrorInfo {
    AdErrorCode Code = AdErrorCode::Unspecified;
    std::string Message;
};

// The code's name as the SDK prints it ("NoFill").
std::string AdErrorCodeName(AdErrorCode code);
// Throws std::invalid_argument for an unknown name.
AdErrorCode AdErrorCodeFromName(std::string_view name);

} // namespace wt
