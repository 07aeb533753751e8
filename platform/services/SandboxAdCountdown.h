#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace wt {

// Counts the test advert's close delay down in real time and then lets the player close it;
// it goes on while the game is in the background under the advert.
class SandboxAdCountdown : public Component {
public:
    double remaining = 0;
    Ref<Text> label;
    Ref<Button> closeButton;

    SandboxAdCountdown() { runInBackground = true; }
    void Start() override;
    void Update() override;
    void Show();

private:
    double last_ = 0;
};

} // namespace wt
