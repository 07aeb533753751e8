#pragma once

// The scratch files of a fuzz target: a folder of the process's own, and the input as a file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

// A new folder under the system's temporary one, named after the target.
inline std::filesystem::path MakeScratchDir(const std::string& target) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("wt-" + target + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// Replaces file with the input's bytes.
inline void WriteInput(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace fuzz
