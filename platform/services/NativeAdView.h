#pragma once

#include "NativeAd.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The display part of an ad holder: the images and label an advert is laid
// into.
class NativeAdView : public Component {
public:
    Ref<Image> iconImage;
    Ref<Image> mainImage;
    Ref<Text> titleText;

    static void Describe(TypeBuilder<NativeAdView>& t);

    void Show(const NativeAd& ad);
};

} // namespace wt
