#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "EncodedPhoto.h"
#include "PendingPng.h"
#include "RgbImage.h"

namespace wt {

// Pictures that Image.sprite can name, added by code at run time (a photo just taken,
// the album's pictures). An image whose sprite names none of them is drawn plain;
// the renderer also knows "Circle", "Ring" and "Arrow". Pictures are kept as PNG: a store of
// full-size photos costs a fraction of their pixels, which only a texture being made needs.
class Sprites {
public:
    struct Entry {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> png;
        std::uint64_t revision = 0;
        bool pending = false; // its PNG is still being drawn

        // Decoded afresh at each call; empty for an empty picture.
        RgbImage Picture() const;
    };

    // Adds or replaces the picture under this name.
    static void Add(std::string name, const RgbImage& image);
    // The same for a picture already encoded; a PNG that does not decode is refused
    // with the reason and the name keeps what it had.
    static bool AddPng(std::string name, std::vector<std::uint8_t> png, std::string* error = nullptr);
    // The same for a photo this program encoded itself, kept without decoding it again; refused
    // with the reason when its header does not give its size.
    static bool AddEncoded(std::string name, EncodedPhoto photo, std::string* error = nullptr);
    // The same for a photo still being drawn: its size now, its picture once its PNG comes
    // (unless the name has been given another picture or removed by then).
    static void AddLater(std::string name, int width, int height, PendingPng& png);
    // Whether the name's picture is still being drawn.
    static bool Pending(std::string_view name);
    static void Remove(std::string_view name);
    static const Entry* Find(std::string_view name);
    static void Clear();
};

} // namespace wt
