/*
 * Flattens trees of game objects into a list of elements in drawing order and finds which of them
 * a press lands on. Build collects the outermost canvases, sorts them and walks each with Visit;
 * BuildBoard starts the same walk at a given root. Visit carries the rectangle, alpha and press
 * state down from parent to child. Elements hold plain pointers, so a list must not outlive the
 * objects it was built from.
 */
#include "UiTree.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace wt {
namespace {

template <class T>
T* Live(const GameObject& o) {
    T* c = o.GetComponent<T>();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

} // namespace

void UiTree::FindCanvases(GameObject& object, std::vector<std::pair<Canvas*, GameObject*>>& out) {
    // A disabled canvas does not stop the search, so a live canvas beneath it still counts as an
    // outermost one.
    if (Canvas* canvas = Live<Canvas>(object)) {
        out.emplace_back(canvas, &object);
        return; // a canvas inside a canvas is part of it
    }
    for (const auto& child : object.children())
        if (child->activeInHierarchy()) FindCanvases(*child, out);
}

std::vector<UiTree::Element> UiTree::Build(float screenWidth, float screenHeight) {
    std::vector<std::pair<Canvas*, GameObject*>> canvases;
    SceneManager& scenes = Engine::current().scenes();
    for (Scene* scene : {&scenes.active(), &scenes.dontDestroyOnLoad()})
        for (const auto& root : scene->roots())
            if (root->activeInHierarchy()) FindCanvases(*root, canvases);
    // The stable sort keeps ties as collected, so at equal sortingOrder the dontDestroyOnLoad
    // canvases are drawn over the active scene's.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto& a, const auto& b) { return a.first->sortingOrder < b.first->sortingOrder; });
    std::vector<Element> out;
    for (const auto& [canvas, object] : canvases)
        Visit(*object, {{0, 0, screenWidth, screenHeight}, 1, true}, true, out);
    return out;
}

std::vector<UiTree::Element> UiTree::BuildBoard(GameObject& root, float width, float height) {
    std::vector<Element> out;
    Visit(root, {{0, 0, width, height}, 1, true}, true, out);
    return out;
}

void UiTree::Visit(GameObject& object, Carried parent, bool isCanvas, std::vector<Element>& out) {
    Carried here = parent;
    // Canvas groups compose exactly as CanvasGroup::EffectiveAlpha reads them.
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
        // A group of 0.5 inside another of 0.5 gives 0.25, or 0.5 if it ignores its parents.
        here.alpha = group->ignoreParentGroups ? float(group->alpha) : parent.alpha * group->alpha;
        here.raycasts = (group->ignoreParentGroups || parent.raycasts) && group->blocksRaycasts;
    }
    // The starting object fills the rectangle it was given, whatever its own RectTransform says.
    if (!isCanvas)
        if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
            // Rect works from the parent's size alone, so the parent's corner is added to get
            // screen positions. Without a RectTransform the object keeps its parent's rectangle.
            here.rect = rt->Rect(parent.rect.width, parent.rect.height);
            here.rect.x += parent.rect.x;
            here.rect.y += parent.rect.y;
        }
    Element e{&object,
              here.rect,
              here.alpha,
              here.raycasts,
              Live<Image>(object),
              Live<Text>(object),
              Live<Button>(object),
              Live<Slider>(object)};
    // Objects with nothing to show are left out, yet their children still inherit their rectangle
    // and alpha.
    if (e.image || e.text || e.button || e.slider) out.push_back(e);
    for (const auto& child : object.children())
        if (child->activeInHierarchy()) Visit(*child, here, false, out);
}

// The result points into the given vector and lasts as long as its elements stay put. Walking
// backwards meets the topmost element first; plain text lets a press through to what lies below.
const UiTree::Element* UiTree::Hit(const std::vector<Element>& elements, float x, float y) {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const bool target = (it->image && it->image->raycastTarget) || it->button || it->slider;
        if (target && it->raycasts && it->rect.Contains({x, y})) return &*it;
    }
    return nullptr;
}

} // namespace wt
