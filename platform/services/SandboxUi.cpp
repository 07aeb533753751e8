/*
 * Builds dialogs out of engine objects that are laid out by anchors alone. The other methods get
 * their objects from Child, which ties a rectangle to its parent as fractions of the parent's
 * size. Dialog makes the root and its box; Label and PushButton can then be hung below the box. No
 * state is kept here, so whoever receives the returned pointers works on the engine objects
 * directly.
 */
#include "SandboxUi.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"

namespace wt {

GameObject* SandboxUi::Child(GameObject* parent, const std::string& name, Vector2 min, Vector2 max) {
    GameObject* o = GameObject::Create(name);
    if (parent) o->SetParent(parent, false);
    auto* r = o->AddComponent<RectTransform>();
    r->anchorMin = min;
    r->anchorMax = max;
    // A zero sizeDelta adds nothing to the anchor span, so min {0, 0} and max {1, 1} fill the
    // parent exactly.
    r->sizeDelta = {0, 0};
    return o;
}

void SandboxUi::Label(GameObject* parent, const std::string& text, Vector2 min, Vector2 max, int size) {
    auto* t = Child(parent, "Label", min, max)->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = TextAlignment::MiddleCenter;
}

SandboxUi::Modal SandboxUi::Dialog(const std::string& name, int sortingOrder, Color dim, Vector2 min, Vector2 max,
                                   Color box) {
    GameObject* root = Child(nullptr, name, {0, 0}, {1, 1});
    SceneManager::DontDestroyOnLoad(root);
    root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    root->AddComponent<Image>()->color = dim;
    GameObject* panel = Child(root, "Dialog", min, max);
    panel->AddComponent<Image>()->color = box;
    return {root, panel};
}

GameObject* SandboxUi::PushButton(GameObject* parent, const std::string& name, const std::string& label, Vector2 min,
                                  Vector2 max, Color color, int size, std::function<void()> click) {
    GameObject* button = Child(parent, name, min, max);
    button->AddComponent<Image>()->color = color;
    // The label spans the whole button, which puts its centred text in the middle of the button.
    Label(button, label, {0, 0}, {1, 1}, size);
    button->AddComponent<Button>()->onClickEvent.Add(button, std::move(click));
    return button;
}

} // namespace wt
