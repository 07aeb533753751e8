#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace wt {

// Counts the test advert's close delay down in real time and then lets the player close it.
class SandboxAdCountdown : public Component {
public:
    double remaining = 0;
    Ref<Text> label;
    Ref<Button> closeButton;

    void Update() override;
    void Show();
};

} // namespace wt
