#pragma once

#include <string>

#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// On the album's display image: each new photo put there is shown small for a moment,
// after a camera flash, then the image hides again. Real time, so a photo taken while
// paused goes too.
class PhotoPreview : public Component {
public:
    Ref<CanvasGroup> flash;
    float holdSeconds = 2;

    static constexpr float kFlashSeconds = 0.3f, kFlashAlpha = 0.85f;

    static void Describe(TypeBuilder<PhotoPreview>& t);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    const std::string* Sprite() const;
    void Restart();

    std::string shownSprite_;
    double shownAt_ = 0;
};

} // namespace wt
