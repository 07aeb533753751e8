/*
 * Finds an unused name for a damaged file by counting up from 1 until the name and its companions
 * are all free.
 */
#include "DamagedFile.h"

#include <string>
#include <system_error>

namespace wt {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& path) {
    std::error_code ec;
    // The link itself is looked at, not its target, so a dangling link still counts as taken.
    return fs::exists(fs::symlink_status(path, ec));
}

} // namespace

fs::path DamagedFile::FreeName(const fs::path& file, std::initializer_list<const char*> companions) {
    for (int n = 1;; ++n) {
        fs::path candidate = file;
        candidate += ".damaged-" + std::to_string(n);
        bool free = !Exists(candidate);
        for (const char* companion : companions) {
            // With companion "-wal", a leftover "a.db.damaged-1-wal" alone is enough to move on to
            // "a.db.damaged-2".
            fs::path other = candidate;
            other += companion;
            free = free && !Exists(other);
        }
        if (free) return candidate;
    }
}

} // namespace wt
