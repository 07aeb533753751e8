#pragma once

#include "Matrix4.h"
#include "engine/Component.h"
#include "engine/TypeBuilder.h"
#include "engine/Vector2.h"

namespace wt {

// A UI laid on a board in the 3D world (an advert billboard's face): the
// children's RectTransforms lay out in a rectangle of `size` metres centred on
// the object, at pixelsPerMetre layout pixels a metre. It reads the right way
// round to a viewer looking along the object's forward axis and is hidden from
// behind.
class WorldCanvas : public Component {
public:
    Vector2 size{4, 2};
    float pixelsPerMetre = 100;

    static void Describe(TypeBuilder<WorldCanvas>& t);

    float layoutWidth() const { return size.x * pixelsPerMetre; }
    float layoutHeight() const { return size.y * pixelsPerMetre; }
    // Layout pixels (origin at the bottom-left, y up) to world space.
    Matrix4 LayoutToWorld() const;
    bool FacesViewerAt(Vector3 eye) const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace wt
