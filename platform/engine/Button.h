#pragma once

#include <vector>

#include "Binding.h"
#include "Component.h"
#include "Event.h"
#include "TypeBuilder.h"

namespace wt {

// A pressable control. The input layer and the automation driver press it through
// Click, which refuses exactly when a player could not press it.
class Button : public Component {
public:
    bool interactable = true;
    std::vector<Binding> onClick;
    // For code listeners; raised after the authored bindings.
    Event<> onClickEvent;

    static void Describe(TypeBuilder<Button>& t);

    // Interactable, enabled, active in the hierarchy and not inside a group that
    // blocks interaction.
    bool IsInteractable() const;
    // Runs the click bindings, then the listeners; false, doing nothing, when refused.
    bool Click();
};

} // namespace wt
