/*
 * Reads the process's memory use from Linux and converts it to MiB, with 0 as the answer when a
 * reading fails.
 */
#include "ProcessMemory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace wt {

double ProcessMemory::ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    // statm counts in pages: 25600 resident pages of 4096 bytes give 100.
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double ProcessMemory::PeakResidentMb() {
    rusage usage{};
    if (::getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // Linux gives KiB
}

} // namespace wt
