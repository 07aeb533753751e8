#pragma once

#include "HelpOverlay.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The gameplay keys that stand for on-screen controls. A key presses its control exactly
// as a click does, so the control's hooks and adverts run, and a key does nothing while
// its control is hidden.
class KeyboardShortcuts : public Component {
public:
    Ref<Button> startEngine; // Return, Space
    Ref<Button> pause;       // Escape while playing
    Ref<Button> resume;      // Escape while paused
    Ref<Button> upgrade2x;   // Tab, G
    Ref<Button> upgrade4x;
    Ref<Button> redo;      // R
    Ref<HelpOverlay> help; // Escape over the key list only closes it
    Ref<GameObject> fade;  // while it shows, a story moment has the screen: Escape does not pause

    static void Describe(TypeBuilder<KeyboardShortcuts>& t);

    void Update() override;

private:
    static bool Press(const Ref<Button>& button);
    bool Fading() const { return fade && fade->activeInHierarchy(); }
};

} // namespace wt
