#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "RgbImage.h"

namespace wt {

// Pictures that Image.sprite can name, added by code at run time (a photo just taken,
// the album's pictures). An image whose sprite names none of them is drawn plain;
// the renderer also knows "Circle" and "Ring".
class Sprites {
public:
    struct Entry {
        RgbImage image;
        std::uint64_t revision = 0;
    };

    // Adds or replaces the picture under this name.
    static void Add(std::string name, RgbImage image);
    static void Remove(std::string_view name);
    static const Entry* Find(std::string_view name);
    static void Clear();
};

} // namespace wt
