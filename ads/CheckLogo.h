#pragma once

#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "services/NativeAdHolder.h"

namespace wt {

// On a billboard's picture part: the large picture is shown only for adverts
// that came without an icon, half a second after they loaded.
class CheckLogo : public Component {
public:
    static constexpr double kLogoCheckSeconds = 0.5;

    Ref<NativeAdHolder> nativeAdHolder;
    Ref<CanvasGroup> bigImgCanvasGrp;

    static void Describe(TypeBuilder<CheckLogo>& t);

    void Awake() override;

private:
    void AdLoaded();
    void HidePicture();
    Image* IconImage() const;
    Sequence LogoCheck();
};

} // namespace wt
