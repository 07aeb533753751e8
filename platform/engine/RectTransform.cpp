/*
 * Turns anchors, pivot and offsets into a pixel rectangle on the screen. ScreenRect finds the
 * enclosing rectangle through ParentRect, recurses up to the outermost one, and has Rect lay this
 * one out inside it. Nothing is cached, so each call walks the ancestors again.
 */
#include "RectTransform.h"

#include "Application.h"
#include "Canvas.h"
#include "GameObject.h"

namespace wt {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin);
    t.Field("anchorMax", &RectTransform::anchorMax);
    t.Field("pivot", &RectTransform::pivot);
    t.Field("anchoredPosition", &RectTransform::anchoredPosition);
    t.Field("sizeDelta", &RectTransform::sizeDelta);
}

PixelRect RectTransform::Rect(float parentWidth, float parentHeight) const {
    const float minX = anchorMin.x * parentWidth, maxX = anchorMax.x * parentWidth;
    const float minY = anchorMin.y * parentHeight, maxY = anchorMax.y * parentHeight;
    // sizeDelta is added to the anchor span: with a parent 800 wide, anchors 0.25 and 0.75 and
    // sizeDelta -20, the width is 600 - 200 - 20 = 380.
    const float width = maxX - minX + sizeDelta.x;
    const float height = maxY - minY + sizeDelta.y;
    // The pivot sits at the same fraction between the anchors, moved by anchoredPosition.
    const float pivotX = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
    const float pivotY = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
    return {pivotX - pivot.x * width, pivotY - pivot.y * height, width, height};
}

const RectTransform* RectTransform::ParentRect() const {
    // Ancestors without a RectTransform are skipped, so the nearest one that has it counts as the
    // parent.
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (const auto* r = o->GetComponent<RectTransform>()) return r;
    return nullptr;
}

PixelRect RectTransform::ScreenRect() const {
    const auto screenW = static_cast<float>(Application::screenWidth());
    const auto screenH = static_cast<float>(Application::screenHeight());
    const RectTransform* parent = ParentRect();
    // An outermost Canvas fills the screen whatever its own anchors say.
    if (!parent && GetComponent<Canvas>()) return {0, 0, screenW, screenH};
    const PixelRect outer = parent ? parent->ScreenRect() : PixelRect{0, 0, screenW, screenH};
    PixelRect r = Rect(outer.width, outer.height);
    // Rect works relative to the parent's corner; adding that corner gives screen coordinates.
    r.x += outer.x;
    r.y += outer.y;
    return r;
}

} // namespace wt
