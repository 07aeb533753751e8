#pragma once

#include <string>

namespace wt {

// One native advert as the SDK hands it to an ad holder: its title, the sprite
// of its icon (empty when the advert came without one) and the sprite of its
// large picture.
struct NativeAd {
    std::string title;
    std::string iconSprite;
    std::string pictureSprite;
};

} // namespace wt
