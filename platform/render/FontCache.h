#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Font.h"
#include "Texture.h"

namespace wt {

// The game's typeface (DejaVu Sans) at every size asked for, with the atlas on the
// GPU. Without the font file, text is not drawn and one error is logged.
class FontCache {
public:
    // Sizes are clamped to what a screen can show.
    const Font* Get(int pixelSize);
    const Texture* AtlasOf(const Font& font);

    static const std::vector<std::uint8_t>& Face();

private:
    std::map<int, std::unique_ptr<Font>> fonts_;
    std::map<const Font*, std::unique_ptr<Texture>> atlases_;
};

} // namespace wt
