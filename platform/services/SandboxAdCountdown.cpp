#include "SandboxAdCountdown.h"

#include <cmath>
#include <string>

#include "engine/Time.h"

namespace wt {

void SandboxAdCountdown::Update() {
    if (remaining <= 0) return;
    remaining -= Time::unscaledDeltaTime();
    Show();
}

void SandboxAdCountdown::Show() {
    const bool done = remaining <= 0;
    if (Button* b = closeButton.get()) b->interactable = done;
    if (Text* t = label.get())
        t->SetText(done ? "Close X" : "Close in " + std::to_string(static_cast<int>(std::ceil(remaining))));
}

} // namespace wt
