// A record a player sent, as a replay reads it: any bytes in a file, plain or gzip, cut
// anywhere, then its header.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunRecord.h"

namespace {

const std::filesystem::path& File() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("wt-record-fuzz-" + std::to_string(::getpid()) + ".rec");
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(File(), std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                     static_cast<std::streamsize>(size));
    bool cut = false;
    std::string error;
    const std::vector<std::string> lines = wt::RunRecord::ReadLines(File(), cut, error);
    if (lines.empty()) {
        if (error.empty()) std::abort(); // a refusal always says why
        return 0;
    }
    for (const std::string& line : lines)
        if (line.find('\n') != std::string::npos) std::abort();
    error.clear();
    if (!wt::RunRecord::ParseHeader(lines.front(), error) && error.empty()) std::abort();
    return 0;
}
