#pragma once

#include <memory>

namespace wt {

class AnalyticsRecord;
class Driver;
class SandboxAnalyticsBackend;

// The driver commands of analytics:
//   {"cmd":"events","since":N}    events and transactions sent from mark N on, each with its
//                                 service, name and [name, value] parameters, and "next"
//   {"cmd":"analytics.dependencies","status":"available|unavailable"}
//                                 the answer of the next start-up's dependency check
void AddAnalyticsCommands(Driver& driver, std::shared_ptr<AnalyticsRecord> record,
                          std::shared_ptr<SandboxAnalyticsBackend> backend);

} // namespace wt
