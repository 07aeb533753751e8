/*
 * Registers the canvas's order as a field that content can set.
 */
#include "Canvas.h"

namespace wt {

void Canvas::Describe(TypeBuilder<Canvas>& t) { t.Field("sortingOrder", &Canvas::sortingOrder); }

} // namespace wt
