/*
 * Climbs from its own object to the topmost parent and destroys that one, not just the overlay
 * itself.
 */
#include "InAppLoadingMenu.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace wt {

void InAppLoadingMenu::Describe(TypeBuilder<InAppLoadingMenu>& t) {
    t.Method("destroyMe", &InAppLoadingMenu::destroyMe);
}

void InAppLoadingMenu::destroyMe() {
    GameObject* top = &gameObject();
    while (top->parent()) top = top->parent();
    Destroy(top);
}

} // namespace wt
