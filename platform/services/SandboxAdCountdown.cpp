#include "SandboxAdCountdown.h"

#include <cmath>
#include <string>

#include "engine/Time.h"

namespace wt {

void SandboxAdCountdown::Start() { last_ = Time::realtimeSinceStartup(); }

void SandboxAdCountdown::Update() {
    // The device's clock: the game's stands still while the advert covers it.
    const double now = Time::realtimeSinceStartup();
    const double elapsed = now - last_;
    last_ = now;
    if (remaining <= 0) return;
    remaining -= elapsed;
    Show();
}

void SandboxAdCountdown::Show() {
    const bool done = remaining <= 0;
    if (Button* b = closeButton.get()) b->interactable = done;
    if (Text* t = label.get())
        t->SetText(done ? "Close X" : "Close in " + std::to_string(static_cast<int>(std::ceil(remaining))));
}

} // namespace wt
