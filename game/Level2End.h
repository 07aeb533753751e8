#pragma once

#include "engine/Component.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Marks level 2's end object; the end itself is played by Level_2.
class Level2End : public Component {
public:
    static void Describe(TypeBuilder<Level2End>&) {}
};

} // namespace wt
