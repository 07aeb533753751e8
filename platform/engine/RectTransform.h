#pragma once

#include "Component.h"
#include "PixelRect.h"
#include "TypeBuilder.h"
#include "Vector2.h"

namespace wt {

// Lays a UI element out inside its parent's rectangle. The anchors are fractions of
// the parent's size, so a layout fits any window; sizeDelta is what the element adds
// to the span between its anchors, and the pivot is the point that anchoredPosition places.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    static void Describe(TypeBuilder<RectTransform>& t);

    // The rectangle inside a parent of the given size, relative to its lower-left corner.
    PixelRect Rect(float parentWidth, float parentHeight) const;
    // The rectangle on the screen: inside the nearest ancestor's RectTransform, or the
    // screen itself. A Canvas with no UI ancestor is the whole screen.
    PixelRect ScreenRect() const;

private:
    const RectTransform* ParentRect() const;
};

} // namespace wt
