#pragma once

#include <string>

#include "Color.h"
#include "Component.h"
#include "TypeBuilder.h"
#include "UnitFloat.h"

namespace wt {

// How an image is laid into its rectangle; authored as the number in this order.
enum class ImageType { Simple, Sliced, Tiled, Filled };
// Which way a Filled image grows with its fill amount.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A picture: a named sprite tinted by a colour, optionally shown only in part
// (a fuel gauge, a loading bar) through its fill amount.
class Image : public Component {
public:
    std::string sprite;
    Color color;
    ImageType type = ImageType::Simple; // authored as "imageType": "type" names the component
    FillMethod fillMethod = FillMethod::Radial360;
    UnitFloat fillAmount = 1;
    bool raycastTarget = true;

    static void Describe(TypeBuilder<Image>& t);

    void SetFillAmount(float amount) { fillAmount = amount; }
    // The part of the sprite that is drawn: the fill amount only counts when Filled.
    float shownFraction() const { return type == ImageType::Filled ? static_cast<float>(fillAmount) : 1.0f; }
};

} // namespace wt
