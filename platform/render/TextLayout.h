#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Font.h"
#include "engine/PixelRect.h"
#include "engine/Text.h"

namespace wt {

// Places a label's glyphs in its rectangle: lines broken at newlines and wrapped at
// spaces to the rectangle's width, then aligned as the label asks. Positions are in
// screen pixels, y up, the pen on the baseline.
class TextLayout {
public:
    struct Placed {
        const Font::Glyph* glyph;
        float x;
        float baseline;
    };

    static std::vector<Placed> Lay(const Font& font, std::string_view utf8, const PixelRect& rect,
                                   TextAlignment alignment);
    static std::vector<std::u32string> Wrap(const Font& font, std::u32string_view text, float width);
    static float Width(const Font& font, std::u32string_view line);
    // Malformed bytes read as U+FFFD, never past the end.
    static std::u32string DecodeUtf8(std::string_view text);

private:
    static const Font::Glyph* GlyphOf(const Font& font, char32_t c);
    static void WrapParagraph(const Font& font, std::u32string_view paragraph, float width,
                              std::vector<std::u32string>& lines);
};

} // namespace wt
