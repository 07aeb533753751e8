#pragma once

#include "engine/Component.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Hides its object timeToHide seconds after each enable, or earlier when an advert
// closes while it is shown.
class HideObject : public Component {
public:
    float timeToHide = 0;

    static void Describe(TypeBuilder<HideObject>& t);

    void Hide_Object();

    void OnEnable() override;

    // Advert hooks: entry in and removal from the advert service's after-close list.
    void AddToAfterClose();
    void RemoveFromAfterClose();

private:
    Sequence HideLater();
};

} // namespace wt
