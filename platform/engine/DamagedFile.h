#pragma once

#include <filesystem>
#include <initializer_list>

namespace wt {

// Where a damaged file of the data directory is kept for a look later: "<file>.damaged-N",
// the first N from 1 that is free, so a second damaged copy never replaces the first.
class DamagedFile {
public:
    // A name is free when neither it nor any of its companions ("-wal", ...) exists.
    static std::filesystem::path FreeName(const std::filesystem::path& file,
                                          std::initializer_list<const char*> companions = {});
};

} // namespace wt
