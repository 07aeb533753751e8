#include "SandboxUi.h"

#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace wt {

GameObject* SandboxUi::Child(GameObject* parent, const std::string& name, Vector2 min, Vector2 max) {
    GameObject* o = GameObject::Create(name);
    if (parent) o->SetParent(parent, false);
    auto* r = o->AddComponent<RectTransform>();
    r->anchorMin = min;
    r->anchorMax = max;
    r->sizeDelta = {0, 0};
    return o;
}

void SandboxUi::Label(GameObject* parent, const std::string& text, Vector2 min, Vector2 max, int size) {
    auto* t = Child(parent, "Label", min, max)->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = TextAlignment::MiddleCenter;
}

} // namespace wt
