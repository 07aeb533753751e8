/*
 * Copies an advert's two sprites and its title into the display parts that are set.
 */
#include "NativeAdView.h"

namespace wt {

void NativeAdView::Describe(TypeBuilder<NativeAdView>& t) {
    t.Field("iconImage", &NativeAdView::iconImage);
    t.Field("mainImage", &NativeAdView::mainImage);
    t.Field("titleText", &NativeAdView::titleText);
}

void NativeAdView::Show(const NativeAd& ad) {
    // Each part is optional: an unset one is skipped.
    if (iconImage) iconImage->sprite = ad.iconSprite;
    if (mainImage) mainImage->sprite = ad.pictureSprite;
    if (titleText) titleText->SetText(ad.title);
}

} // namespace wt
