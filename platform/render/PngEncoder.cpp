#include "PngEncoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <thread>

namespace wt {
namespace {

// Below this many rows a band costs more to start than it saves.
constexpr int kMinBandRows = 64;
constexpr int kMaxBands = 4;
constexpr std::uint8_t kSubFilter = 1;

struct Band {
    int firstRow = 0;
    int endRow = 0;
    bool last = false;
    std::vector<std::uint8_t> deflated;
    uLong adler = 1; // of the filtered rows
    std::size_t filteredBytes = 0;
    bool ok = false;
};

// Sub: each byte less the same colour's byte of the pixel to its left, which at the fastest
// level deflates three times faster than the raw rows for a few per cent more bytes.
void FilterRow(const std::uint8_t* pixels, std::size_t stride, std::uint8_t* out) {
    out[0] = kSubFilter;
    std::memcpy(out + 1, pixels, std::min<std::size_t>(3, stride));
    for (std::size_t i = 3; i < stride; ++i) out[1 + i] = static_cast<std::uint8_t>(pixels[i] - pixels[i - 3]);
}

void DeflateBand(const RgbImage& image, Band& band) {
    const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    band.filteredBytes = (stride + 1) * static_cast<std::size_t>(band.endRow - band.firstRow);
    // Room for everything at once (a sync flush adds an empty block of five bytes).
    band.deflated.resize(deflateBound(&z, static_cast<uLong>(band.filteredBytes)) + 16);
    z.next_out = band.deflated.data();
    z.avail_out = static_cast<uInt>(band.deflated.size());
    std::vector<std::uint8_t> row(stride + 1);
    int status = Z_OK;
    for (int y = band.firstRow; y < band.endRow && status == Z_OK; ++y) {
        FilterRow(image.pixels.data() + static_cast<std::size_t>(y) * stride, stride, row.data());
        band.adler = adler32(band.adler, row.data(), static_cast<uInt>(row.size()));
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(row.size());
        const int flush = y + 1 < band.endRow ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_SYNC_FLUSH;
        status = deflate(&z, flush);
    }
    band.ok = (band.last ? status == Z_STREAM_END : status == Z_OK) && z.avail_in == 0;
    band.deflated.resize(z.total_out);
    deflateEnd(&z);
}

void PutWord(std::vector<std::uint8_t>& out, std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(word >> shift));
}

// A chunk: its length, type and data, and the checksum of type and data.
void PutChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::uint8_t* data, std::size_t size) {
    PutWord(out, static_cast<std::uint32_t>(size));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data, data + size);
    PutWord(out, static_cast<std::uint32_t>(crc32(0, out.data() + typeAt, static_cast<uInt>(type.size() + size))));
}

} // namespace

std::vector<std::uint8_t> PngEncoder::Encode(const RgbImage& image) {
    if (image.empty() || image.pixels.size() < static_cast<std::size_t>(image.width) * image.height * 3) return {};
    const int bands = std::clamp(image.height / kMinBandRows, 1, kMaxBands);
    std::vector<Band> parts(static_cast<std::size_t>(bands));
    for (int i = 0; i < bands; ++i) {
        parts[i].firstRow = image.height * i / bands;
        parts[i].endRow = image.height * (i + 1) / bands;
        parts[i].last = i + 1 == bands;
    }
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < parts.size(); ++i)
        helpers.emplace_back(DeflateBand, std::cref(image), std::ref(parts[i]));
    DeflateBand(image, parts[0]);
    for (std::thread& t : helpers) t.join();

    std::vector<std::uint8_t> stream{0x78, 0x01}; // deflate, 32 KiB window, fastest level
    uLong adler = adler32(0, nullptr, 0);
    for (const Band& band : parts) {
        if (!band.ok) return {};
        stream.insert(stream.end(), band.deflated.begin(), band.deflated.end());
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.filteredBytes));
    }
    PutWord(stream, static_cast<std::uint32_t>(adler));

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    png.reserve(stream.size() + 64);
    std::vector<std::uint8_t> header;
    PutWord(header, static_cast<std::uint32_t>(image.width));
    PutWord(header, static_cast<std::uint32_t>(image.height));
    // 8 bits a sample, RGB, deflate, adaptive filters, no interlace.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    PutChunk(png, "IHDR", header.data(), header.size());
    PutChunk(png, "IDAT", stream.data(), stream.size());
    PutChunk(png, "IEND", nullptr, 0);
    return png;
}

} // namespace wt
