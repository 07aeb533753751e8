/*
 * Shows a large picture in place of the logo when a loaded native advert brings no icon. Awake
 * subscribes to the holder's load event; each load hides the picture, waits, then looks at the
 * icon.
 */
#include "CheckLogo.h"

#include "engine/Debug.h"

namespace wt {

void CheckLogo::Describe(TypeBuilder<CheckLogo>& t) {
    t.Field("nativeAdHolder", &CheckLogo::nativeAdHolder);
    t.Field("bigImgCanvasGrp", &CheckLogo::bigImgCanvasGrp);
}

void CheckLogo::Awake() {
    if (!nativeAdHolder) {
        nativeAdHolder = gameObject().GetComponentInParent<NativeAdHolder>();
        if (nativeAdHolder) Debug::Log("CheckLogo on " + gameObject().path() + ": ad holder assigned at run time");
    }
    if (nativeAdHolder)
        nativeAdHolder->OnAdLoaded.Add(this, &CheckLogo::AdLoaded);
    else
        Debug::LogWarning("CheckLogo on " + gameObject().path() + ": an ad holder must be assigned to this component");
    HidePicture();
    // An authored sprite would pass for the advert's logo in the later check.
    if (Image* icon = IconImage()) icon->sprite.clear();
}

void CheckLogo::HidePicture() {
    if (bigImgCanvasGrp) bigImgCanvasGrp->SetAlpha(0);
}

Image* CheckLogo::IconImage() const {
    if (!nativeAdHolder || !nativeAdHolder->adView) return nullptr;
    return nativeAdHolder->adView->iconImage.get();
}

void CheckLogo::AdLoaded() {
    // Keeps the picture shown for an earlier advert from staying up during the wait.
    HidePicture();
    StartCoroutine(LogoCheck());
}

Sequence CheckLogo::LogoCheck() {
    co_await WaitForSeconds(kLogoCheckSeconds);
    // Looked up after the wait, since the holder's view may have changed meanwhile.
    const Image* icon = IconImage();
    if (!icon || !bigImgCanvasGrp) co_return;
    if (!icon->sprite.empty()) {
        HidePicture();
        co_return;
    }
    bigImgCanvasGrp->SetAlpha(1);
    if (!bigImgCanvasGrp->gameObject().activeSelf()) bigImgCanvasGrp->gameObject().SetActive(true);
}

} // namespace wt
