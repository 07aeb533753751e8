// A record a player sent, as a replay reads it: any bytes in a file, plain or gzip, cut
// anywhere, then its header.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzScratch.h"
#include "RunRecord.h"

namespace {

const std::filesystem::path& File() {
    static const std::filesystem::path file = fuzz::MakeScratchDir("record-fuzz") / "run.rec";
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput(File(), data, size);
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
