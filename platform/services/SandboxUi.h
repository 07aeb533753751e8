#pragma once

#include <functional>
#include <string>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Vector2.h"

namespace wt {

// The few UI pieces the sandboxes build their on-screen dialogs from.
struct SandboxUi {
    // A child stretched between the anchors min and max of its parent (none: a root).
    static GameObject* Child(GameObject* parent, const std::string& name, Vector2 min, Vector2 max);
    // A centred label of the given font size.
    static void Label(GameObject* parent, const std::string& text, Vector2 min, Vector2 max, int size);

    // A dialog over the game, kept across scene loads: a full-screen root drawn at sortingOrder
    // whose dimming image takes the presses meant for the game, and the box between min and max.
    struct Modal {
        GameObject* root;
        GameObject* box;
    };
    static Modal Dialog(const std::string& name, int sortingOrder, Color dim, Vector2 min, Vector2 max, Color box);
    // A coloured button named name with a centred label, running click when pressed.
    static GameObject* PushButton(GameObject* parent, const std::string& name, const std::string& label, Vector2 min,
                                  Vector2 max, Color color, int size, std::function<void()> click);
};

} // namespace wt
