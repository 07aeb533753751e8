#pragma once

#include <filesystem>

namespace wt {

// The files the game keeps in its data directory: the preference store and its copies, the
// log, the analytics record, the store account, the lock and the album's photos. Nothing from
// outside (a driver's screenshot) may write over one of them.
class DataFiles {
public:
    // True when file, once links and ".." are resolved, is one of them in dataDir.
    static bool IsKept(const std::filesystem::path& file, const std::filesystem::path& dataDir);
};

} // namespace wt
