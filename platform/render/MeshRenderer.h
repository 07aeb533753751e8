#pragma once

#include "PrimitiveType.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Draws one primitive shape in one colour at its object, scaled by the object's
// transform. A colour with alpha below 1 is see-through; an unlit shape ignores the
// light (markers, glows); a detail shape is left out at the lowest quality level.
class MeshRenderer : public Component {
public:
    PrimitiveType mesh = PrimitiveType::Box;
    Color color{0.8f, 0.8f, 0.8f, 1};
    bool unlit = false;
    bool detail = false;

    static void Describe(TypeBuilder<MeshRenderer>& t);
};

} // namespace wt
