#pragma once

#include <optional>
#include <string>

#include "AdController.h"
#include "services/AdFormat.h"

namespace wt {

// One advert format as the controller runs it: its unit, where the format's state lives in the
// controller, its log lines, and the few steps in which the formats differ. One handler per SDK
// event kind reads the slot of the format that raised it.
struct AdController::Slot {
    using Step = void (AdController::*)();

    AdFormat format;
    std::string (*unitId)();
    int AdController::*retryAttempt;
    bool AdController::*inFlight;
    FormatView AdController::*view;
    const char* revenueLabel; // the format label the revenue analytics take

    // Log lines of the SDK events; a null line: the format does not answer that event.
    const char* loadedLine;
    const char* loadFailedLine; // followed by the error-code name and " --------" when withErrorCode
    const char* revenuePaidLine;
    const char* displayFailedLine = nullptr;
    const char* hiddenLine = nullptr;
    const char* clickedLine = nullptr;
    bool withErrorCode = true;
    bool loadedLineLast = false; // the loaded line follows the format's own step

    bool AdController::*loaded = nullptr;    // a banner-type view's loaded flag
    Clock AdController::*closedAt = nullptr; // the pacing clock a close restarts (app-open: its own handler)
    Step load = nullptr;                     // retried after a failed load; null: failures are not retried
    const char* loadName = nullptr;          // the name of that delayed call
    const char* watchdog = nullptr;          // a delayed call that an answer to a load cancels
    std::optional<BannerAdTypes> loadedAnalytics = std::nullopt;
    bool resetsRetryOnLoad = true;
    bool pausesPlay = false; // hides the banner and mutes the game while it shows

    Step afterLoaded = nullptr;
    Step afterLoadFailed = nullptr;
    Step afterDisplayFailed = nullptr;
    Step afterHidden = nullptr;

    // When the format may load and show: its remote switch, whether the no-ads purchase and
    // the player's choice stop it, whether a load in flight blocks the next one, and the
    // pacing after a close (closedAt and pacing together; none: a banner-type view).
    const bool* enabled = nullptr;
    bool obeysNoAds = true;
    bool oneLoadAtATime = true;
    const int* pacing = nullptr;
};

} // namespace wt
