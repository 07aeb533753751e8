#pragma once

#include "Component.h"
#include "TypeBuilder.h"

namespace wt {

// The root of a screen UI: its RectTransform spans the whole window. Canvases with a
// higher sortingOrder are drawn over, and take presses before, lower ones.
class Canvas : public Component {
public:
    int sortingOrder = 0;

    static void Describe(TypeBuilder<Canvas>& t);
};

} // namespace wt
