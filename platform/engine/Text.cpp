/*
 * Registers a label's fields and its SetText method with the type builder under the names given as
 * strings.
 */
#include "Text.h"

namespace wt {

void Text::Describe(TypeBuilder<Text>& t) {
    t.Field("text", &Text::text);
    t.Field("fontSize", &Text::fontSize);
    t.Field("color", &Text::color);
    t.Field("alignment", &Text::alignment);
    t.Method("SetText", &Text::SetText);
}

} // namespace wt
