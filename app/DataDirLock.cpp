/*
 * Keeps two games out of one data directory with a system lock on a file in it. Take opens the
 * file, tries the lock without waiting and, once it holds it, writes its process id for a refused
 * game to read. The object owns the descriptor, and closing it gives up the lock.
 */
#include "DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace wt {
namespace {

// The holder's process id as it wrote it; empty when unreadable.
std::string HolderOf(int fd) {
    char text[32] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    std::string pid(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    // Text with anything but digits counts as unreadable: "4321\n" gives "4321", "43x" gives
    // nothing.
    return pid.find_first_not_of("0123456789") == std::string::npos ? pid : std::string();
}

} // namespace

std::optional<DataDirLock> DataDirLock::Take(const std::filesystem::path& dataDir, std::string& refusal,
                                             bool& heldElsewhere) {
    heldElsewhere = false;
    const std::filesystem::path file = dataDir / kFileName;
    // Opened without truncation, since a game about to be refused must not wipe the holder's id.
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        refusal = "cannot open the lock file '" + file.string() + "': " + std::strerror(errno);
        return std::nullopt;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because the read and close below may overwrite errno.
        const int error = errno;
        const std::string holder = HolderOf(fd);
        close(fd);
        heldElsewhere = error == EWOULDBLOCK;
        refusal = heldElsewhere ? "the data directory '" + dataDir.string() + "' is in use by another wildtrail" +
                                      (holder.empty() ? std::string() : " (process " + holder + ")") +
                                      "; one game runs per data directory: end it or give --data-dir another folder"
                                : "cannot lock '" + file.string() + "': " + std::strerror(error);
        return std::nullopt;
    }
    const std::string pid = std::to_string(getpid()) + "\n";
    // Emptied first, or a shorter id would leave digits of a longer old one behind.
    if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        // The lock holds all the same; only the name of its holder is missing.
    }
    return DataDirLock(fd);
}

// The source is left with -1, so one object alone closes the descriptor.
DataDirLock::DataDirLock(DataDirLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataDirLock& DataDirLock::operator=(DataDirLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) close(fd_);
}

} // namespace wt
