/*
 * Closes the screens that lie over the game by pressing their own buttons. Step asks WayOut for
 * the first button that can be pressed, waits out a look at it and clicks; the candidates come
 * from a cached walk over the roots that survive scene loads.
 */
#include "AutopilotOverlays.h"

#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace wt {
namespace {

// The sandboxes' own screens, which survive scene loads: the root's name (a prefix for
// the adverts, one root a format; banners and MRECs have no close) and the way out under it.
struct Overlay {
    std::string_view root;
    std::string_view control[2];
    const char* what;
};
constexpr Overlay kOverlays[] = {
    {"NativeAlert", {"Dialog", "Button"}, "the alert's button"},
    {"StorePurchaseDialog", {"Dialog", "Cancel"}, "the purchase dialog's cancel button"},
    {"MediationDebugger", {"Panel", "Close"}, "the mediation debugger's close button"},
    {"TestAd_", {"Close", ""}, "the advert's close button"},
};

// A missing child makes the result null, while an empty name is skipped: for "TestAd_" the button
// is sought on "Close" itself.
Button* ControlOf(GameObject& root, const Overlay& overlay) {
    GameObject* o = &root;
    for (std::string_view name : overlay.control)
        if (o && !name.empty()) o = o->FindChild(name);
    return o ? o->GetComponent<Button>() : nullptr;
}

} // namespace

const std::vector<AutopilotOverlays::Control>& AutopilotOverlays::Controls() {
    // The cache holds plain pointers, so it may be used only while the live objects are unchanged.
    // Whether a button can be pressed is asked anew in WayOut, as that can change without a new
    // revision.
    if (controlsKnown_ && controlsAt_ == GameObject::liveRevision()) return controls_;
    controls_.clear();
    for (const auto& root : Engine::current().scenes().dontDestroyOnLoad().roots()) {
        if (root->destroyed() || !root->activeInHierarchy()) continue;
        for (const Overlay& overlay : kOverlays)
            if (Button* b = root->name().starts_with(overlay.root) ? ControlOf(*root, overlay) : nullptr)
                controls_.push_back({b, overlay.what});
    }
    controlsAt_ = GameObject::liveRevision();
    controlsKnown_ = true;
    return controls_;
}

Button* AutopilotOverlays::WayOut(const char*& what) {
    for (const Control& c : Controls())
        if (c.button->IsInteractable()) {
            what = c.what;
            return c.button;
        }
    return nullptr;
}

void AutopilotOverlays::Step() {
    const char* what = "";
    Button* control = WayOut(what);
    if (!control) {
        // With nothing to press the look starts over, so a dialog that comes back is looked at in
        // full again.
        look_.Reset();
        return;
    }
    if (look_.Settled(control) && control->Click()) {
        Debug::Log(std::string("Autopilot: pressing ") + what);
        look_.Reset();
    }
}

} // namespace wt
