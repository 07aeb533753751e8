// A photo file of the album as the album reads it at start-up: any bytes in a file, its size
// and header looked at before a decoder sees it, with the album's own bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "FuzzScratch.h"
#include "render/Png.h"

namespace {

constexpr std::uintmax_t kMaxBytes = 16u << 20;
constexpr int kMaxSide = 4096;

const std::filesystem::path& File() {
    static const std::filesystem::path file = fuzz::MakeScratchDir("photo-fuzz") / "photo.png";
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput(File(), data, size);
    std::string error;
    const std::optional<std::vector<std::uint8_t>> png = wt::Png::ReadWithin(File(), kMaxBytes, kMaxSide, &error);
    if (!png) {
        if (error.empty()) std::abort(); // a refusal always says why
        return 0;
    }
    if (png->size() != size) std::abort();
    const std::optional<wt::RgbImage> picture = wt::Png::Decode(png->data(), png->size(), &error);
    // What the album decodes is never bigger than its header allowed.
    if (picture && (picture->width > kMaxSide || picture->height > kMaxSide)) std::abort();
    return 0;
}
