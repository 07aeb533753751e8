#pragma once

#include <cstdint>
#include <vector>

#include "AutopilotLook.h"

namespace wt {

class Button;

// What a player closes over the game: a native alert, the store's purchase dialog
// (cancelled), the mediation debugger, and a full-screen advert once its close can be
// pressed. They are closed after a look, as the game under them goes on.
class AutopilotOverlays {
public:
    void Step();

private:
    struct Control {
        Button* button;
        const char* what;
    };
    // The open overlay's way out, null when none is open or it cannot be pressed yet.
    Button* WayOut(const char*& what);
    // The ways out of the open overlays, in the order of their roots, found again only after
    // a change among the live objects.
    const std::vector<Control>& Controls();

    AutopilotLook look_;
    std::vector<Control> controls_;
    std::uint64_t controlsAt_ = 0;
    bool controlsKnown_ = false;
};

} // namespace wt
