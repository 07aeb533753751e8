#pragma once

#include <cstdint>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "RgbImage.h"

namespace wt {

// PNG files of 24-bit RGB pictures. Outside files may be damaged: every failure is an
// empty result with the reason, never a crash.
class Png {
public:
    // Writes exactly the given path (no directories are made); false with the reason.
    static bool Write(const std::filesystem::path& path, const RgbImage& image, std::string* error = nullptr);
    // The same for a picture already encoded.
    static bool WriteEncoded(const std::filesystem::path& path, const std::vector<std::uint8_t>& png,
                             std::string* error = nullptr);
    static std::optional<RgbImage> Read(const std::filesystem::path& path, std::string* error = nullptr);
    // The file's bytes as they stand, not decoded; empty result with the reason when unreadable
    // or, before anything is read, when the file holds more than maxBytes.
    static std::optional<std::vector<std::uint8_t>>
    ReadBytes(const std::filesystem::path& path, std::string* error = nullptr, std::uintmax_t maxBytes = UINTMAX_MAX);

    struct Size {
        int width = 0;
        int height = 0;
    };
    // The picture size a PNG's header claims, read without decoding; nothing (with the reason)
    // for bytes that do not start as a PNG.
    static std::optional<Size> HeaderSize(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);
    // A PNG file's bytes, not decoded, when the file holds at most maxBytes and its header a
    // picture of at most maxSide a side; nothing with the reason otherwise.
    static std::optional<std::vector<std::uint8_t>>
    ReadWithin(const std::filesystem::path& path, std::uintmax_t maxBytes, int maxSide, std::string* error = nullptr);

    static std::vector<std::uint8_t> Encode(const RgbImage& image);
    // Any PNG colour type comes back as RGB; pictures of absurd size are refused.
    static std::optional<RgbImage> Decode(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);
};

} // namespace wt
