#pragma once

#include <memory>

#include "services/AnalyticsRecord.h"
#include "services/SandboxAnalyticsBackend.h"
#include "services/Services.h"

namespace wt {

// A world's analytics as its tests read them back: a fresh record and the backend sandbox
// writing into it, both installed as the services. Derive from it after the world that
// resets the services.
class RecordedAnalytics {
protected:
    RecordedAnalytics() { InstallRecord(); }

    // A clean slate: a new record and backend in place of the old.
    void InstallRecord() {
        record = std::make_shared<AnalyticsRecord>();
        backend = std::make_shared<SandboxAnalyticsBackend>(record, SandboxAnalyticsBackend::Options{});
        Services::Install<AnalyticsRecord>(record);
        Services::Install<AnalyticsBackend>(backend);
    }

    std::shared_ptr<AnalyticsRecord> record;
    std::shared_ptr<SandboxAnalyticsBackend> backend;
};

} // namespace wt
