/*
 * Finds the game's buttons by what their click calls, not by name or place, and presses them
 * through their own Click.
 */
#include "AutopilotControls.h"

#include "engine/Binding.h"
#include "engine/Button.h"
#include "engine/GameObject.h"

namespace wt {

bool AutopilotControls::Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

Button* AutopilotControls::ButtonCalling(GameObject& root, std::string_view method, const nlohmann::json& arg) {
    // A null arg matches a call whatever its argument; otherwise both method and argument must
    // agree.
    for (Button* b : root.GetComponentsInChildren<Button>())
        for (const Binding& call : b->onClick)
            if (call.method == method && (arg.is_null() || call.arg == arg)) return b;
    return nullptr;
}

bool AutopilotControls::Press(Button* button) { return button && button->Click(); }

} // namespace wt
