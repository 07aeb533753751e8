#pragma once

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
    // The open overlay's way out, null when none is open or it cannot be pressed yet.
    static Button* WayOut(const char*& what);

    AutopilotLook look_;
};

} // namespace wt
