#pragma once

#include <cstdint>
#include <vector>

#include "RgbImage.h"

namespace wt {

// A photo as its file holds it: the picture's size and its PNG bytes.
struct EncodedPhoto {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> png;

    static EncodedPhoto Of(const RgbImage& picture);
};

} // namespace wt
