#pragma once

namespace wt {

// The program's own resident memory, for run summaries and endurance checks.
class ProcessMemory {
public:
    // Resident set now, in MiB (0 when the system does not say).
    static double ResidentMb();
    // The highest resident set so far, in MiB.
    static double PeakResidentMb();
};

} // namespace wt
