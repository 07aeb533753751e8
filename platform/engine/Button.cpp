/*
 * Turns a press into calls: authored bindings first, then code listeners, and neither when the
 * press is refused.
 */
#include "Button.h"

#include "CanvasGroup.h"
#include "GameObject.h"

namespace wt {

void Button::Describe(TypeBuilder<Button>& t) {
    t.Field("interactable", &Button::interactable);
    t.Field("onClick", &Button::onClick);
}

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

bool Button::Click() {
    // Tested once, before the bindings: one that clears interactable does not keep the listeners
    // from running.
    if (!IsInteractable()) return false;
    InvokeAll(onClick);
    onClickEvent.Invoke();
    return true;
}

} // namespace wt
