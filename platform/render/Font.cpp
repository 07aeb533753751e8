/*
 * Turns a typeface in memory into one square coverage bitmap and a table of glyph quads. Bake
 * reads the metrics, packs all ranges into the smallest atlas that holds them, then converts the
 * packed positions to texture coordinates for Find. A Font that Bake returns is complete; on
 * failure there is none.
 */
#include "Font.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <array>

namespace wt {
namespace {

// Covers first to first + count - 1, so {32, 95} is 32 to 126.
struct Range {
    int first;
    int count;
};

// Latin-1, dashes to ellipsis, the euro sign and the triangles from up to left.
constexpr std::array<Range, 5> kRanges{{{32, 95}, {160, 96}, {0x2013, 20}, {0x20AC, 1}, {0x25B2, 15}}};
constexpr int kMaxAtlas = 4096;

} // namespace

std::unique_ptr<Font> Font::Bake(const std::vector<std::uint8_t>& face, int pixelSize) {
    stbtt_fontinfo info;
    if (face.empty() || !stbtt_InitFont(&info, face.data(), stbtt_GetFontOffsetForIndex(face.data(), 0)))
        return nullptr;
    auto font = std::make_unique<Font>();
    font->pixelSize_ = pixelSize;
    // Sizes the em square, not the ascent to descent height. It must match STBTT_POINT_SIZE below,
    // or the line metrics and the glyphs would differ in scale.
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    font->ascent_ = ascent * scale;
    font->descent_ = descent * scale;
    // descent is negative, so subtracting it adds: 10, -3 and a gap of 1 make 14.
    font->lineHeight_ = (ascent - descent + gap) * scale;

    std::array<std::vector<stbtt_packedchar>, kRanges.size()> chars;
    std::array<stbtt_pack_range, kRanges.size()> ranges{};
    for (std::size_t i = 0; i < kRanges.size(); ++i) {
        // Sized before data() is taken below, because the pack ranges keep raw pointers into these
        // vectors.
        chars[i].resize(kRanges[i].count);
        ranges[i].font_size = STBTT_POINT_SIZE(static_cast<float>(pixelSize));
        ranges[i].first_unicode_codepoint_in_range = kRanges[i].first;
        ranges[i].num_chars = kRanges[i].count;
        ranges[i].chardata_for_range = chars[i].data();
    }
    // Grow the atlas until every glyph fits.
    for (int side = 256; side <= kMaxAtlas; side *= 2) {
        // A failed try may have drawn part of the glyphs, so each side length starts with its own
        // bitmap.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * side);
        stbtt_pack_context pack;
        // The 0 means rows without extra stride; the 1 is a pixel of padding that keeps filtered
        // sampling from picking up a neighbouring glyph.
        if (!stbtt_PackBegin(&pack, pixels.data(), side, side, 0, 1, nullptr)) return nullptr;
        const bool fits = stbtt_PackFontRanges(&pack, face.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
        stbtt_PackEnd(&pack);
        if (!fits) continue;
        font->atlasSize_ = side;
        font->atlas_ = std::move(pixels);
        break;
    }
    // Still empty when even the 4096 side was too small.
    if (font->atlas_.empty()) return nullptr;

    const float inv = 1.0f / static_cast<float>(font->atlasSize_);
    for (std::size_t r = 0; r < kRanges.size(); ++r)
        for (int i = 0; i < kRanges[r].count; ++i) {
            const stbtt_packedchar& c = chars[r][i];
            // Codepoints the face lacks are left out, so Find returns null for them instead of the
            // face's substitute box.
            if (!stbtt_FindGlyphIndex(&info, kRanges[r].first + i)) continue;
            font->glyphs_[static_cast<char32_t>(kRanges[r].first + i)] =
                Glyph{c.xoff, c.yoff, c.xoff2, c.yoff2, c.x0 * inv, c.y0 * inv, c.x1 * inv, c.y1 * inv, c.xadvance};
        }
    return font;
}

const Font::Glyph* Font::Find(char32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    return it == glyphs_.end() ? nullptr : &it->second;
}

} // namespace wt
