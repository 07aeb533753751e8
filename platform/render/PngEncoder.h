#pragma once

#include <cstdint>
#include <vector>

#include "RgbImage.h"

namespace wt {

// Writes 24-bit RGB pictures as PNG, fast enough for photos taken mid-game: every row with the
// Sub filter, deflate's fastest level, and bands of rows deflated on threads of their own, joined
// into the one zlib stream a PNG holds (each band but the last ends on a byte boundary after a
// sync flush, and the bands' checksums are combined), as parallel gzip tools do.
class PngEncoder {
public:
    // Empty when the picture is empty or short of pixels.
    static std::vector<std::uint8_t> Encode(const RgbImage& image);
};

} // namespace wt
