#include "PhotoPreview.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Time.h"

namespace wt {

void PhotoPreview::Describe(TypeBuilder<PhotoPreview>& t) {
    t.Field("flash", &PhotoPreview::flash);
    t.Field("holdSeconds", &PhotoPreview::holdSeconds);
}

const std::string* PhotoPreview::Sprite() const {
    const Image* image = gameObject().GetComponent<Image>();
    return image ? &image->sprite : nullptr;
}

void PhotoPreview::OnEnable() { Restart(); }

void PhotoPreview::OnDisable() {
    if (flash) flash->gameObject().SetActive(false);
}

void PhotoPreview::Restart() {
    if (const std::string* sprite = Sprite()) shownSprite_ = *sprite;
    shownAt_ = Time::unscaledTime();
    if (flash) {
        flash->alpha = kFlashAlpha;
        flash->gameObject().SetActive(true);
    }
}

void PhotoPreview::Update() {
    // The album shows the object first and puts the new picture in after: a changed
    // picture is a new photo, with its own flash and its own seconds.
    if (const std::string* sprite = Sprite(); sprite && *sprite != shownSprite_) Restart();
    const auto since = static_cast<float>(Time::unscaledTime() - shownAt_);
    if (flash && flash->gameObject().activeSelf()) {
        flash->alpha = kFlashAlpha * std::max(0.0f, 1 - since / kFlashSeconds);
        if (since >= kFlashSeconds) flash->gameObject().SetActive(false);
    }
    if (since >= holdSeconds) gameObject().SetActive(false);
}

} // namespace wt
