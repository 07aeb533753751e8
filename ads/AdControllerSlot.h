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

    // A null line: the format does not answer that event.
    const char* loadedLine;
    const char* loadFailedLine; // followed by the error-code name and " --------" when withErrorCode
    const char* displayFailedLine;
    const char* hiddenLine;
    const char* clickedLine;
    const char* revenuePaidLine;
    bool withErrorCode;
    const char* revenueLabel; // the format label the revenue analytics take

    int AdController::*retryAttempt;
    bool AdController::*inFlight;
    bool AdController::*loaded; // a banner-type view's loaded flag; null for full-screen formats
    FormatView AdController::*view;
    Clock AdController::*closedAt; // the pacing clock a close restarts; null where the close is handled apart

    Step load;            // retried after a failed load; null: failures are not retried
    const char* loadName; // the name of that delayed call
    const char* watchdog; // a delayed call that an answer to a load cancels, or null

    std::optional<BannerAdTypes> loadedAnalytics;
    bool resetsRetryOnLoad;
    bool pausesPlay;     // hides the banner and mutes the game while it shows
    bool loadedLineLast; // the loaded line follows the format's own step

    Step afterLoaded = nullptr;
    Step afterLoadFailed = nullptr;
    Step afterDisplayFailed = nullptr;
    Step afterHidden = nullptr;
};

} // namespace wt
