/*
 * Binds the names used in authored content to the image's fields, and makes the fill setter
 * callable by name.
 */
#include "Image.h"

namespace wt {

void Image::Describe(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite);
    t.Field("color", &Image::color);
    t.Field("imageType", &Image::type);
    t.Field("fillMethod", &Image::fillMethod);
    t.Field("fillAmount", &Image::fillAmount);
    t.Field("raycastTarget", &Image::raycastTarget);
    t.Method("SetFillAmount", &Image::SetFillAmount);
}

} // namespace wt
