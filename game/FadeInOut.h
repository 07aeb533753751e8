#pragma once

#include "engine/Component.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The full-screen fade overlay. Its object's authored fade plays on every activation
// and calls OnFadeEvent at its darkest point and OnComplete at its end.
class FadeInOut : public Component {
public:
    static void Describe(TypeBuilder<FadeInOut>& t);

    void OnFadeEvent();
    void OnComplete();

    // Listeners answer one fade: whoever wants the next one subscribes again.
    void OnDisable() override;
};

} // namespace wt
