/*
 * Places the glyphs of a UTF-8 text inside a rectangle. Lay decodes the text, wraps it to the
 * rectangle's width, then sets each line by the alignment and walks its characters by their
 * advances. Wrapping and placing both measure through GlyphOf, so a substituted character takes
 * the same room in each.
 */
#include "TextLayout.h"

#include <cmath>

namespace wt {

// Null when the font lacks both the character and '?'; callers then skip the character and give it
// no width.
const Font::Glyph* TextLayout::GlyphOf(const Font& font, char32_t c) {
    if (const Font::Glyph* g = font.Find(c)) return g;
    return font.Find(U'?');
}

float TextLayout::Width(const Font& font, std::u32string_view line) {
    float w = 0;
    for (char32_t c : line)
        if (const Font::Glyph* g = GlyphOf(font, c)) w += g->advance;
    return w;
}

std::u32string TextLayout::DecodeUtf8(std::string_view s) {
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // Stays -1 for a byte that cannot start a sequence, such as a stray continuation byte.
        int extra = -1;
        char32_t c = 0;
        if (lead < 0x80) {
            extra = 0;
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            c = lead & 0x07;
        }
        bool valid = extra >= 0 && i + extra < s.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            valid = (next & 0xC0) == 0x80;
            // For the bytes C3 A9 the lead leaves 3 and the next byte 0x29, giving 3 * 64 + 41 =
            // 233, which is U+00E9.
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            // Only one byte is passed over, so a plain letter after a broken lead byte is still
            // read.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

void TextLayout::WrapParagraph(const Font& font, std::u32string_view paragraph, float width,
                               std::vector<std::u32string>& lines) {
    std::u32string line;
    std::size_t i = 0;
    while (i < paragraph.size()) {
        std::size_t end = paragraph.find(U' ', i);
        if (end == std::u32string_view::npos) end = paragraph.size();
        std::u32string_view word = paragraph.substr(i, end - i);
        // Spaces at the start of a line vanish, as an empty line takes the next word without one;
        // a double space between words that fit is kept through the empty word it yields.
        std::u32string candidate = line.empty() ? std::u32string(word) : line + U' ' + std::u32string(word);
        // A width of zero or less turns wrapping off.
        if (width <= 0 || Width(font, candidate) <= width) {
            line = std::move(candidate);
        } else {
            if (!line.empty()) lines.push_back(std::move(line));
            line.clear();
            // A word wider than the line is cut where it overflows.
            for (char32_t c : word) {
                // The test for an empty line gives each line at least one character, even when the
                // width is less than a glyph.
                if (!line.empty() && Width(font, line + c) > width) {
                    lines.push_back(std::move(line));
                    line.clear();
                }
                line.push_back(c);
            }
        }
        i = end + 1;
    }
    // Pushed even when empty, so a blank paragraph keeps its line and Lay has at least one line to
    // count.
    lines.push_back(std::move(line));
}

std::vector<std::u32string> TextLayout::Wrap(const Font& font, std::u32string_view text, float width) {
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(U'\n', start);
        WrapParagraph(font,
                      text.substr(start, end == std::u32string_view::npos ? std::u32string_view::npos : end - start),
                      width, lines);
        if (end == std::u32string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::vector<TextLayout::Placed> TextLayout::Lay(const Font& font, std::string_view utf8, const PixelRect& rect,
                                                TextAlignment alignment) {
    const std::vector<std::u32string> lines = Wrap(font, DecodeUtf8(utf8), rect.width);
    const int a = static_cast<int>(alignment);
    // Relies on the enum running row by row: value 5 gives column 2 and row 1, the right of the
    // middle row.
    const int column = a % 3, row = a / 3; // left/centre/right, upper/middle/lower
    // From the first line's ascent to the last line's descent: three lines with line height 18,
    // ascent 12 and descent -4 make 36 + 12 + 4 = 52.
    const float block = (lines.size() - 1) * font.lineHeight() + font.ascent() - font.descent();
    const float top = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + block / 2 : rect.y + block;
    std::vector<Placed> out;
    // Baselines and line starts are rounded to whole pixels; y points up, so later lines subtract.
    float baseline = std::round(top - font.ascent());
    for (const std::u32string& line : lines) {
        const float w = Width(font, line);
        float x = column == 0 ? rect.x : column == 1 ? rect.x + (rect.width - w) / 2 : rect.xMax() - w;
        x = std::round(x);
        for (char32_t c : line) {
            const Font::Glyph* g = GlyphOf(font, c);
            if (!g) continue;
            if (c != U' ') out.push_back({g, x, baseline});
            x += g->advance;
        }
        baseline -= std::round(font.lineHeight());
    }
    return out;
}

} // namespace wt
