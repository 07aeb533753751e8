// A photo file of the album as it lies in the data folder: any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "render/Png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::optional<wt::RgbImage> picture = wt::Png::Decode(data, size, &error);
    if (!picture) {
        if (error.empty()) std::abort(); // a refusal always says why
        return 0;
    }
    if (picture->pixels.size() != static_cast<std::size_t>(picture->width) * picture->height * 3) std::abort();
    // What decoded, encoded again, decodes to the same picture.
    const std::vector<std::uint8_t> again = wt::Png::Encode(*picture);
    const std::optional<wt::RgbImage> reread = wt::Png::Decode(again.data(), again.size());
    if (!reread || reread->width != picture->width || reread->height != picture->height ||
        reread->pixels != picture->pixels)
        std::abort();
    return 0;
}
