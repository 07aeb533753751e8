/*
 * Pairs a picture's dimensions with its PNG encoding in one value.
 */
#include "EncodedPhoto.h"

#include "Png.h"

namespace wt {

EncodedPhoto EncodedPhoto::Of(const RgbImage& picture) { return {picture.width, picture.height, Png::Encode(picture)}; }

} // namespace wt
