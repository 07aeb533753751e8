/*
 * Builds the test adverts and the debugger panel out of engine UI objects and takes them down
 * again. Each piece hangs under its own root canvas from MakeCanvas, and a member Ref remembers
 * that root, so showing a piece first destroys the one it replaces. The sorting orders stack them:
 * views at 29999, the full-screen advert at 30000, the debugger at 30001. The full-screen close
 * button only reports the press through its callback, while the debugger's button destroys its own
 * panel.
 */
#include "SandboxAdScreen.h"

#include "SandboxAdCountdown.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"

namespace wt {
namespace {

// Above every game canvas, so the advert takes every press.
constexpr int kAdSortingOrder = 30000;

// Used in two ways: anchors spread apart with a zero size fill an area of the parent, equal
// anchors with a size make a fixed box. It adds the RectTransform, so call it once per object.
RectTransform* Place(GameObject& o, Vector2 anchorMin, Vector2 anchorMax, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    auto* r = o.AddComponent<RectTransform>();
    r->anchorMin = anchorMin;
    r->anchorMax = anchorMax;
    r->pivot = pivot;
    r->sizeDelta = size;
    return r;
}

GameObject* Child(GameObject& parent, const std::string& name) {
    GameObject* o = GameObject::Create(name);
    o->SetParent(&parent, false);
    return o;
}

Text* Label(GameObject& parent, const std::string& name, const std::string& text, int size, Color color) {
    GameObject* o = Child(parent, name);
    Place(*o, {0, 0}, {1, 1}, {0, 0});
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = TextAlignment::MiddleCenter;
    return t;
}

// The point serves as both anchor and pivot, which keeps the view inside the screen edge: TopRight
// gives {1, 1}, so the view's top right corner meets the parent's.
Vector2 Anchor(AdViewPosition p) {
    switch (p) {
    case AdViewPosition::TopLeft: return {0, 1};
    case AdViewPosition::TopCenter: return {0.5f, 1};
    case AdViewPosition::TopRight: return {1, 1};
    case AdViewPosition::Centered: return {0.5f, 0.5f};
    case AdViewPosition::CenterLeft: return {0, 0.5f};
    case AdViewPosition::CenterRight: return {1, 0.5f};
    case AdViewPosition::BottomLeft: return {0, 0};
    case AdViewPosition::BottomCenter: return {0.5f, 0};
    case AdViewPosition::BottomRight: return {1, 0};
    }
    // A value outside the enum falls back to bottom centre.
    return {0.5f, 0};
}

} // namespace

GameObject* SandboxAdScreen::MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* o = GameObject::Create(name);
    SceneManager::DontDestroyOnLoad(o);
    o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    Place(*o, {0, 0}, {1, 1}, {0, 0});
    return o;
}

// An advert still showing is replaced without its onClose being called.
void SandboxAdScreen::ShowFullScreen(AdFormat format, double countdownSeconds, std::function<void()> onClose) {
    HideFullScreen();
    GameObject* root = MakeCanvas("TestAd_" + AdFormatName(format), kAdSortingOrder);
    root->AddComponent<Image>()->color = Color(0.08f, 0.1f, 0.16f, 1); // swallows presses meant for the game
    Label(*root, "Title", "Test Ad: " + AdFormatLabel(format), 40, Color(1, 1, 1, 1));
    GameObject* close = Child(*root, "Close");
    Place(*close, {1, 1}, {1, 1}, {200, 60}, {1, 1});
    close->AddComponent<Image>()->color = Color(0.9f, 0.9f, 0.9f, 1);
    auto* button = close->AddComponent<Button>();
    // The press does not remove the advert; whoever supplies onClose has to get HideFullScreen
    // called. onClose must not be empty, as calling an empty std::function throws.
    button->onClickEvent.Add(close, std::function<void()>([onClose] { onClose(); }));
    auto* countdown = root->AddComponent<SandboxAdCountdown>();
    countdown->remaining = countdownSeconds;
    countdown->label = Label(*close, "Label", "", 22, Color(0.1f, 0.1f, 0.1f, 1));
    countdown->closeButton = button;
    // Comes last, once the time, label and button are set.
    countdown->Show();
    fullScreen_ = root;
}

// Calling this with nothing showing is harmless: get gives null and the slot stays empty.
void SandboxAdScreen::HideFullScreen() {
    if (GameObject* o = fullScreen_.get()) Destroy(o);
    fullScreen_ = nullptr;
}

// Every format other than MRec uses the banner slot. Width matters only there: a width of 320
// gives a 320 by 50 view, while an MREC is 300 by 250 regardless.
void SandboxAdScreen::ShowView(AdFormat format, AdViewPosition position, float width, Color background) {
    HideView(format);
    const bool mrec = format == AdFormat::MRec;
    GameObject* root = MakeCanvas(mrec ? "TestAd_mrec" : "TestAd_banner", kAdSortingOrder - 1);
    GameObject* view = Child(*root, "View");
    view->SetTag("Advert"); // the layout check keeps every control clear of it
    Vector2 anchor = Anchor(position);
    Place(*view, anchor, anchor, mrec ? Vector2{300, 250} : Vector2{width, 50}, anchor);
    // Zero alpha counts as no colour chosen, so the mediation class's default background of {0, 0,
    // 0, 0} shows as light grey instead of an invisible view.
    view->AddComponent<Image>()->color = background.a > 0 ? background : Color(0.85f, 0.85f, 0.9f, 1);
    Label(*view, "Label", mrec ? "Test MREC" : "Test Banner", 18, Color(0.9f, 0.6f, 0.1f, 1));
    (mrec ? mrec_ : banner_) = root;
}

void SandboxAdScreen::HideView(AdFormat format) {
    // A reference, so that the assignment below clears the member itself and not a copy.
    Ref<GameObject>& slot = format == AdFormat::MRec ? mrec_ : banner_;
    if (GameObject* o = slot.get()) Destroy(o);
    slot = nullptr;
}

GameObject* SandboxAdScreen::view(AdFormat format) const { return (format == AdFormat::MRec ? mrec_ : banner_).get(); }

void SandboxAdScreen::ShowDebugger(const std::string& text) {
    if (GameObject* o = debugger_.get()) Destroy(o);
    GameObject* root = MakeCanvas("MediationDebugger", kAdSortingOrder + 1);
    GameObject* panel = Child(*root, "Panel");
    Place(*panel, {0.2f, 0.1f}, {0.8f, 0.9f}, {0, 0});
    panel->AddComponent<Image>()->color = Color(1, 1, 1, 0.95f);
    Text* t = Label(*panel, "Formats", text, 18, Color(0.1f, 0.1f, 0.1f, 1));
    t->alignment = TextAlignment::UpperLeft;
    GameObject* close = Child(*panel, "Close");
    Place(*close, {1, 1}, {1, 1}, {120, 48}, {1, 1});
    close->AddComponent<Image>()->color = Color(0.8f, 0.8f, 0.8f, 1);
    // The handler captures a Ref to the root and not this, so a press does not depend on the
    // SandboxAdScreen still existing. Destroying the root takes the canvas away along with the
    // panel.
    Ref<GameObject> self = root;
    close->AddComponent<Button>()->onClickEvent.Add(close, std::function<void()>([self] {
                                                        if (GameObject* o = self.get()) Destroy(o);
                                                    }));
    Label(*close, "Label", "Close", 18, Color(0.1f, 0.1f, 0.1f, 1));
    debugger_ = root;
}

} // namespace wt
