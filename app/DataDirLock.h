#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace wt {

// One game per data directory: an exclusive lock on "wildtrail.lock" held for the whole run
// and let go by the system however the process ends. The file names the holder's process.
class DataDirLock {
public:
    static constexpr const char* kFileName = "wildtrail.lock";

    // The lock, or nothing with why in refusal (naming the process that holds it); heldElsewhere
    // tells another game's lock from a lock file that cannot be made.
    static std::optional<DataDirLock> Take(const std::filesystem::path& dataDir, std::string& refusal,
                                           bool& heldElsewhere);

    DataDirLock(DataDirLock&& other) noexcept;
    DataDirLock& operator=(DataDirLock&& other) noexcept;
    DataDirLock(const DataDirLock&) = delete;
    ~DataDirLock();

private:
    explicit DataDirLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace wt
