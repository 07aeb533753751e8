/*
 * Registers driver commands that steer the sandbox adverts, the native alerts and the
 * application's paused state. Each handler turns its JSON arguments into one call on the object it
 * captured and returns a JSON object. Bad arguments, and requests that find nothing to act on,
 * leave as DriverError.
 */
#include "AdsCommands.h"

#include <stdexcept>

#include "AdController.h"
#include "driver/Driver.h"
#include "driver/DriverError.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "services/SandboxAdMediation.h"
#include "services/SandboxNativeAlert.h"

namespace wt {
namespace {

using nlohmann::json;

// Turns an unknown format name into a DriverError carrying the same text, so callers deal with one
// error type.
AdFormat FormatArg(const json& c) {
    try {
        return AdFormatFromName(Driver::StringArg(c, "format"));
    } catch (const std::invalid_argument& e) {
        throw DriverError(e.what());
    }
}

json AlertList(const SandboxNativeAlert& alerts) {
    json out = json::array();
    for (const auto& a : alerts.openAlerts())
        out.push_back({{"title", a->title()}, {"message", a->message()}, {"button", a->button()}});
    return out;
}

} // namespace

// The handlers hold shared ownership of the sandbox and the alerts, but only a reference to the
// engine, which must outlive the registered commands.
void AddAdsCommands(Driver& driver, Engine& engine, std::shared_ptr<SandboxAdMediation> ads,
                    std::shared_ptr<SandboxNativeAlert> alerts) {
    driver.AddCommand("ads.set", [ads](const json& c) {
        AdFormat format = FormatArg(c);
        try {
            // The knobs are written straight into the sandbox's own options for this format; an
            // invalid_argument raised on the way is reported as a DriverError.
            SandboxAdMediation::ApplyFormatJson(ads->options(format), c);
        } catch (const std::invalid_argument& e) {
            throw DriverError(e.what());
        }
        return json::object();
    });
    driver.AddCommand("ads.state", [ads](const json&) {
        AdController* controller = AdController::Instance();
        // Without a live controller its entry is JSON null, while the sandbox's state is still
        // reported.
        return json{{"controller", controller ? controller->StateJson() : json(nullptr)}, {"sdk", ads->StateJson()}};
    });
    driver.AddCommand("ads.close", [ads](const json& c) {
        AdFormat format = FormatArg(c);
        if (!ads->Close(format)) throw DriverError("no " + AdFormatName(format) + " advert is showing");
        return json::object();
    });
    driver.AddCommand("alerts", [alerts](const json&) { return json{{"alerts", AlertList(*alerts)}}; });
    driver.AddCommand("alert.dismiss", [alerts](const json&) {
        if (!alerts->DismissOldest()) throw DriverError("no alert is open");
        return json::object();
    });
    driver.AddCommand("app.pause", [&engine](const json&) {
        engine.application().SetPaused(true);
        return json::object();
    });
    driver.AddCommand("app.resume", [&engine](const json&) {
        engine.application().SetPaused(false);
        return json::object();
    });
}

} // namespace wt
