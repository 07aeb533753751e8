#include "PointerInput.h"

#include <algorithm>

#include "UiTree.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Slider.h"

namespace wt {
namespace {

// The control that handles a press on this element: its own, or the nearest one up
// the hierarchy (a label or icon inside a button presses the button).
template <class T>
T* HandlerFor(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
        if (T* t = o->GetComponent<T>(); t && !t->destroyed()) return t;
    return nullptr;
}

bool Alive(const std::weak_ptr<Object>& life) {
    auto o = life.lock();
    return o && !o->destroyed();
}

} // namespace

PointerInput::Capture* PointerInput::Find(long long pointer) {
    for (Capture& c : captures_)
        if (c.pointer == pointer) return &c;
    return nullptr;
}

void PointerInput::Press(long long pointer, Vector2 at) {
    // A press whose release was never seen is dropped without clicking.
    std::erase_if(captures_, [pointer](const Capture& c) { return c.pointer == pointer; });
    controls_.Release(pointer);
    const float w = static_cast<float>(Application::screenWidth()), h = static_cast<float>(Application::screenHeight());
    const std::vector<UiTree::Element> elements = UiTree::Build(w, h);
    if (const UiTree::Element* hit = UiTree::Hit(elements, at.x, at.y)) {
        // Whichever is nearer up the hierarchy handles it: a button inside a slider stays a button.
        Button* button = HandlerFor<Button>(hit->object);
        Slider* slider = HandlerFor<Slider>(hit->object);
        if (button && slider) {
            const GameObject* buttonObject = &button->gameObject();
            const GameObject* sliderObject = &slider->gameObject();
            for (const GameObject* o = hit->object; o; o = o->parent()) {
                if (o == buttonObject) {
                    slider = nullptr;
                    break;
                }
                if (o == sliderObject) {
                    button = nullptr;
                    break;
                }
            }
        }
        Capture c{pointer, {}, button, slider, hit->rect, true};
        if (button) c.life = button->weak_from_this();
        if (slider) c.life = slider->weak_from_this();
        if (button || slider) {
            // The handler's own rectangle decides whether a release is still over it.
            for (const UiTree::Element& e : elements)
                if (e.object == (button ? &button->gameObject() : &slider->gameObject())) c.rect = e.rect;
            captures_.push_back(c);
            if (slider) Slide(captures_.back(), at);
        }
        return; // the UI on top swallows the press even with nothing to run
    }
    controls_.Press(pointer, at, w, h);
}

void PointerInput::Move(long long pointer, Vector2 at) {
    if (Capture* c = Find(pointer)) {
        c->over = c->rect.Contains(at);
        if (c->slider && Alive(c->life)) Slide(*c, at);
        return;
    }
    controls_.Move(pointer, at);
}

void PointerInput::Release(long long pointer, Vector2 at) {
    controls_.Release(pointer);
    auto it =
        std::find_if(captures_.begin(), captures_.end(), [pointer](const Capture& c) { return c.pointer == pointer; });
    if (it == captures_.end()) return;
    const Capture c = *it;
    captures_.erase(it);
    // Click refuses by itself when the button cannot be pressed.
    if (c.button && Alive(c.life) && c.rect.Contains(at)) c.button->Click();
}

void PointerInput::ReleaseAll() {
    captures_.clear(); // a lost window lets go of everything without clicking
    controls_.ReleaseAll();
}

void PointerInput::Click(Vector2 at) {
    Press(kMouse, at);
    Release(kMouse, at);
}

bool PointerInput::IsPressed(const Button& button) const {
    for (const Capture& c : captures_)
        if (c.button == &button && c.over && Alive(c.life)) return button.IsInteractable();
    return false;
}

void PointerInput::Slide(Capture& c, Vector2 at) {
    Slider& s = *c.slider;
    if (!s.isActiveAndEnabled() || !CanvasGroup::AllowsInteraction(s.gameObject())) return;
    const PixelRect& r = c.rect;
    // A slider taller than wide runs bottom to top.
    const float t =
        r.height > r.width ? (r.height > 0 ? (at.y - r.y) / r.height : 0) : (r.width > 0 ? (at.x - r.x) / r.width : 0);
    s.SetValue(s.minValue + std::clamp(t, 0.0f, 1.0f) * (s.maxValue - s.minValue));
}

} // namespace wt
