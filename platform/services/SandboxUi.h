#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Vector2.h"

namespace wt {

// The few UI pieces the sandboxes build their on-screen dialogs from.
struct SandboxUi {
    // A child stretched between the anchors min and max of its parent (none: a root).
    static GameObject* Child(GameObject* parent, const std::string& name, Vector2 min, Vector2 max);
    // A centred label of the given font size.
    static void Label(GameObject* parent, const std::string& text, Vector2 min, Vector2 max, int size);
};

} // namespace wt
