#include "KeyboardShortcuts.h"

#include "engine/Input.h"

namespace wt {

void KeyboardShortcuts::Describe(TypeBuilder<KeyboardShortcuts>& t) {
    t.Field("startEngine", &KeyboardShortcuts::startEngine);
    t.Field("pause", &KeyboardShortcuts::pause);
    t.Field("resume", &KeyboardShortcuts::resume);
    t.Field("upgrade2x", &KeyboardShortcuts::upgrade2x);
    t.Field("upgrade4x", &KeyboardShortcuts::upgrade4x);
    t.Field("redo", &KeyboardShortcuts::redo);
    t.Field("help", &KeyboardShortcuts::help);
    t.Field("fade", &KeyboardShortcuts::fade);
}

bool KeyboardShortcuts::Press(const Ref<Button>& button) { return button && button->Click(); }

void KeyboardShortcuts::Update() {
    if (Input::GetKeyDown("Return") || Input::GetKeyDown("Space")) Press(startEngine);
    // The panel's resume first: while paused the HUD's pause button may still be shown.
    // Paused under a fade the screen would stay dark over the panel until Escape again.
    if (Input::GetKeyDown("Escape") && !(help && help->seenThisFrame()) && !Press(resume) && !Fading()) Press(pause);
    if (Input::GetKeyDown("Tab") || Input::GetKeyDown("G")) Press(upgrade2x) || Press(upgrade4x);
    if (Input::GetKeyDown("R")) Press(redo);
}

} // namespace wt
