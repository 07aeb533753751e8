#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace wt {

// One typeface baked at one pixel size into a coverage atlas: Latin-1, typographic
// punctuation and the arrow shapes the driving controls use.
class Font {
public:
    struct Glyph {
        float x0, y0, x1, y1; // quad around the pen on the baseline, y growing down
        float u0, v0, u1, v1; // in the atlas
        float advance;
    };

    // Null (logged by the caller) when the face cannot be read.
    static std::unique_ptr<Font> Bake(const std::vector<std::uint8_t>& face, int pixelSize);

    const Glyph* Find(char32_t codepoint) const;
    int pixelSize() const { return pixelSize_; }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; } // negative: below the baseline
    float lineHeight() const { return lineHeight_; }
    int atlasSize() const { return atlasSize_; }
    // Empty once taken: the atlas is wanted only until it is on the GPU.
    const std::vector<std::uint8_t>& atlas() const { return atlas_; }
    std::vector<std::uint8_t> TakeAtlas() { return std::move(atlas_); }

private:
    int pixelSize_ = 0;
    float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
    int atlasSize_ = 0;
    std::vector<std::uint8_t> atlas_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace wt
