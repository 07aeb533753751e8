#pragma once

#include <filesystem>
#include <string_view>

namespace wt {

// A new empty folder of its own under the system's temporary folder, removed with everything
// in it when the value goes. The name starts "wildtrail-<prefix>-" so leftovers of a killed
// run are easy to find.
class ScratchDir {
public:
    explicit ScratchDir(std::string_view prefix);
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& child) const { return path_ / child; }
    operator const std::filesystem::path&() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace wt
