/*
 * Moves pictures between memory and PNG files: encoding is left to PngEncoder, decoding to
 * libpng's simplified read API. Write encodes and passes the bytes to WriteEncoded, while Read and
 * ReadWithin both load the file through ReadBytes, the first to decode it, the second to check
 * only its header. Failures travel as an empty result or false, with the reason put into the
 * caller's error string if one was given.
 */
#include "Png.h"

#include <png.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "PngEncoder.h"

namespace wt {
namespace {

// A 16k x 16k photo is already far beyond any screen; bigger headers are damage.
constexpr std::uint64_t kMaxPixels = 16384ull * 16384ull;

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

} // namespace

std::vector<std::uint8_t> Png::Encode(const RgbImage& image) { return PngEncoder::Encode(image); }

std::optional<RgbImage> Png::Decode(const std::uint8_t* data, std::size_t size, std::string* error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    // libpng checks the version when reading begins, so it is set after the zeroing and before the
    // first call.
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) {
        SetError(error, std::string("not a readable PNG: ") + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    // Widened to 64 bits before multiplying: 65536 x 65536 would wrap to 0 in 32 bits and pass.
    // The limit is on the area, so 32768 x 8192 is still accepted, and a side that passes also
    // fits an int.
    if (png.width == 0 || png.height == 0 || std::uint64_t(png.width) * png.height > kMaxPixels) {
        SetError(error, "PNG of unsupported size " + std::to_string(png.width) + "x" + std::to_string(png.height));
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGB;
    RgbImage image(static_cast<int>(png.width), static_cast<int>(png.height));
    // A row stride of 0 means tightly packed rows. With no background colour given, libpng blends
    // transparent pixels onto what the buffer already holds. On success it frees its own state, so
    // only the failure paths call png_image_free.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        SetError(error, std::string("damaged PNG: ") + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

bool Png::Write(const std::filesystem::path& path, const RgbImage& image, std::string* error) {
    if (path.empty()) {
        SetError(error, "no file name");
        return false;
    }
    // A failed encoding arrives as an empty vector, which WriteEncoded reports.
    return WriteEncoded(path, Encode(image), error);
}

bool Png::WriteEncoded(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
    if (path.empty()) {
        SetError(error, "no file name");
        return false;
    }
    if (bytes.empty()) {
        SetError(error, "the picture could not be encoded");
        return false;
    }
    // Written beside it and renamed over it: a reader never sees half a picture, and the file
    // system need not flush the old file's pages as it would for one truncated and rewritten.
    std::filesystem::path part = path;
    // Appended to the whole name, so shot.png becomes shot.png.part in the same directory, which
    // keeps the rename within one file system.
    part += ".part";
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!out) {
        SetError(error, std::strerror(errno));
        return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last buffered bytes, so a full disk may show only now; the stream is
    // tested after this and before the rename.
    out.close();
    std::error_code ec;
    if (!out) {
        SetError(error, "the file could not be written completely");
    } else {
        std::filesystem::rename(part, path, ec);
        if (!ec) return true;
        SetError(error, ec.message());
    }
    // Reached when the write or the rename failed. The rename's message has been taken by now,
    // since this call overwrites ec.
    std::filesystem::remove(part, ec);
    return false;
}

std::optional<Png::Size> Png::HeaderSize(const std::uint8_t* data, std::size_t size, std::string* error) {
    // The signature, then the IHDR chunk: length, type, width and height (big-endian).
    constexpr std::size_t kHeaderBytes = 8 + 4 + 4 + 4 + 4;
    // The size test comes first because the other two read up to byte 15 and the words below up to
    // byte 23.
    if (size < kHeaderBytes || png_sig_cmp(data, 0, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0) {
        SetError(error, "not a PNG");
        return std::nullopt;
    }
    // Each byte is widened to unsigned before its shift, as a high byte of 0x80 or more would
    // overflow a signed int. The bytes 00 00 07 80 give 7 * 256 + 128 = 1920.
    auto word = [data](std::size_t at) {
        return std::uint32_t(data[at]) << 24 | std::uint32_t(data[at + 1]) << 16 | std::uint32_t(data[at + 2]) << 8 |
               std::uint32_t(data[at + 3]);
    };
    const std::uint32_t width = word(16), height = word(20);
    // PNG itself allows no side above 2^31 - 1.
    if (width > 0x7fffffffu || height > 0x7fffffffu) {
        SetError(error, "not a PNG: its header claims " + std::to_string(width) + "x" + std::to_string(height));
        return std::nullopt;
    }
    return Size{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<std::vector<std::uint8_t>> Png::ReadWithin(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                                         int maxSide, std::string* error) {
    std::optional<std::vector<std::uint8_t>> png = ReadBytes(path, error, maxBytes);
    if (!png) return std::nullopt;
    // The header is looked at before a decoder sizes its picture from it.
    const std::optional<Size> size = HeaderSize(png->data(), png->size(), error);
    if (!size) return std::nullopt;
    // Both limits are inclusive: a side of exactly maxSide passes.
    if (size->width > maxSide || size->height > maxSide) {
        SetError(error, "a picture of " + std::to_string(size->width) + "x" + std::to_string(size->height) +
                            " is bigger than any photo of the game (" + std::to_string(maxSide) + " a side)");
        return std::nullopt;
    }
    return png;
}

// Sets no limit on the file's bytes; the picture's size is still checked in Decode.
std::optional<RgbImage> Png::Read(const std::filesystem::path& path, std::string* error) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(path, error);
    if (!bytes) return std::nullopt;
    return Decode(bytes->data(), bytes->size(), error);
}

std::optional<std::vector<std::uint8_t>> Png::ReadBytes(const std::filesystem::path& path, std::string* error,
                                                        std::uintmax_t maxBytes) {
    std::error_code ec;
    const std::uintmax_t fileSize = std::filesystem::file_size(path, ec);
    // When the size cannot be found the limit is skipped, and opening the file below gives the
    // reason if it is missing.
    if (!ec && fileSize > maxBytes) {
        SetError(error, "the file holds " + std::to_string(fileSize) + " bytes, more than " + std::to_string(maxBytes));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        SetError(error, std::strerror(errno));
        return std::nullopt;
    }
    // Sized from the file, so a photo kept in memory holds no spare capacity.
    const std::streamoff size = in.tellg();
    in.seekg(0);
    // An empty file gives an empty vector and counts as read; HeaderSize and Decode then refuse
    // it.
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        SetError(error, "the file could not be read completely");
        return std::nullopt;
    }
    return bytes;
}

} // namespace wt
