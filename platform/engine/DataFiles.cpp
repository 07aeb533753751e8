/*
 * Tells whether a path is one of the game's own files, by its place directly in the data directory
 * and by the start of its name, or as a screenshot.
 */
#include "DataFiles.h"

#include <string>
#include <string_view>
#include <system_error>

namespace wt {
namespace {

namespace fs = std::filesystem;

// Each name and whatever the game puts after it (-wal, .backup, .damaged-2, .1, .tmp).
constexpr std::string_view kStems[] = {"prefs.db", "wildtrail.log", "wildtrail.lock", "analytics.jsonl", "store.json"};

bool IsPhoto(std::string_view name) { return name.starts_with("Screenshot_") && name.ends_with(".png"); }

} // namespace

bool DataFiles::IsKept(const fs::path& file, const fs::path& dataDir) {
    std::error_code ec;
    // Both paths are resolved alike, so "sub/../prefs.db" compares equal in place to "prefs.db".
    // The file itself need not exist.
    const fs::path resolved = fs::weakly_canonical(fs::absolute(file, ec), ec);
    const fs::path dir = fs::weakly_canonical(fs::absolute(dataDir, ec), ec);
    // A file in a subfolder has a different parent, so it is refused whatever its name.
    if (resolved.parent_path() != dir) return false;
    const std::string name = resolved.filename().string();
    if (IsPhoto(name)) return true;
    for (std::string_view stem : kStems)
        if (name.starts_with(stem)) return true;
    return false;
}

} // namespace wt
