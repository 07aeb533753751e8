/*
 * Adds two commands to the driver: one reads back recorded analytics events, the other sets the
 * dependency answer of the sandbox backend. The handlers capture their shared pointers by value,
 * so the record and the backend live at least as long as the commands do.
 */
#include "AnalyticsCommands.h"

#include <stdexcept>

#include "driver/Driver.h"
#include "driver/DriverError.h"
#include "services/AnalyticsRecord.h"
#include "services/SandboxAnalyticsBackend.h"

namespace wt {

using nlohmann::json;

void AddAnalyticsCommands(Driver& driver, std::shared_ptr<AnalyticsRecord> record,
                          std::shared_ptr<SandboxAnalyticsBackend> backend) {
    driver.AddCommand("events", [record](const json& c) {
        std::uint64_t since = 0;
        // Without "since" the reading starts at mark 0. Negative, fractional and text values are
        // refused.
        if (c.contains("since")) {
            if (!c["since"].is_number_unsigned()) throw DriverError("\"since\" must be a mark >= 0");
            since = c["since"].get<std::uint64_t>();
        }
        std::uint64_t next = 0;
        json events = json::array();
        for (const AnalyticsRecord::Entry& e : record->Since(since, &next))
            events.push_back(AnalyticsRecord::ToJson(e));
        // A caller that polls passes "next" as the "since" of its following call.
        return json{{"events", std::move(events)}, {"next", next}};
    });
    driver.AddCommand("analytics.dependencies", [backend](const json& c) {
        try {
            backend->SetDependencyStatus(SandboxAnalyticsBackend::StatusFromName(Driver::StringArg(c, "status")));
        } catch (const std::invalid_argument& e) {
            // An unknown status name becomes the driver's own error type.
            throw DriverError(e.what());
        }
        return json::object();
    });
}

} // namespace wt
