/*
 * Reads the font file once per process and bakes a Font for each pixel size on first request. Get
 * and AtlasOf both fill a map on the first call and answer from it afterwards. A Font hands over
 * its bitmap when its texture is made, so from then on the texture is the place to find it.
 */
#include "FontCache.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Debug.h"

namespace wt {
namespace {

constexpr int kMinSize = 4;
constexpr int kMaxSize = 256;

// The first candidate that opens and reads in full wins: the environment variable, then the
// build's font directory, then the system path. An unreadable one just passes the turn to the
// next.
std::vector<std::uint8_t> ReadFace() {
    std::vector<std::filesystem::path> candidates;
    if (const char* own = std::getenv("WILDTRAIL_FONT"); own && *own) candidates.emplace_back(own);
    candidates.emplace_back(std::filesystem::path(WT_FONT_DIR) / "DejaVuSans.ttf");
    candidates.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    for (const auto& path : candidates) {
        // Read whole at its size: each photo's child process reads the face afresh, and byte by
        // byte took four times as long.
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        if (!in) continue;
        const std::streamoff size = in.tellg();
        // Skips an empty file, and also the -1 that tellg gives on failure.
        if (size <= 0) continue;
        // The stream was opened at its end to learn the size, so it has to go back before reading.
        in.seekg(0);
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
        if (in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return bytes;
    }
    Debug::LogError("render: no font file (DejaVuSans.ttf from fonts-dejavu-core); labels are not drawn");
    return {};
}

} // namespace

const std::vector<std::uint8_t>& FontCache::Face() {
    // Runs once, and an empty result is kept too, so the missing file is logged a single time.
    static const std::vector<std::uint8_t> face = ReadFace();
    return face;
}

const Font* FontCache::Get(int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second.get();
    std::unique_ptr<Font> font = Face().empty() ? nullptr : Font::Bake(Face(), pixelSize);
    // An empty face was already logged by ReadFace, so only a real baking failure is reported
    // here.
    if (!font && !Face().empty())
        Debug::LogError("render: the font could not be baked at size " + std::to_string(pixelSize));
    // A null is stored as well, so a size that failed is neither baked nor logged again.
    return (fonts_[pixelSize] = std::move(font)).get();
}

const Texture* FontCache::AtlasOf(const Font& font) {
    auto& texture = atlases_[&font];
    if (texture) return texture.get();
    // The driver keeps its own copy; a large size's atlas is megabytes that would stay twice.
    auto own = fonts_.find(font.pixelSize());
    // Only this cache's own font can be emptied, since the argument is const. A font from
    // elsewhere has its atlas copied instead.
    const bool ours = own != fonts_.end() && own->second.get() == &font;
    const std::vector<std::uint8_t> pixels = ours ? own->second->TakeAtlas() : font.atlas();
    texture = std::make_unique<Texture>(font.atlasSize(), font.atlasSize(), Texture::Format::Coverage, pixels.data());
    return texture.get();
}

} // namespace wt
