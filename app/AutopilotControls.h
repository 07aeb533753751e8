#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Ref.h"

namespace wt {

class Button;
class GameObject;

// How the autopilot finds and presses the game's own controls.
class AutopilotControls {
public:
    AutopilotControls() = delete;

    static bool Shown(const Ref<GameObject>& o);
    // The first shown button under root whose click calls `method` (with `arg` when it is not null).
    static Button* ButtonCalling(GameObject& root, std::string_view method, const nlohmann::json& arg = nullptr);
    // False when there is no button or it cannot be pressed now.
    static bool Press(Button* button);
};

} // namespace wt
