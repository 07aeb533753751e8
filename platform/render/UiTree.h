#pragma once

#include <vector>

#include "engine/PixelRect.h"

namespace wt {

class Button;
class Canvas;
class GameObject;
class Image;
class Slider;
class Text;

// The screen UI flattened in drawing order: canvases by sortingOrder (ties in scene
// order), each drawn parent before children. Presses go to the last element under
// the pointer, so what is drawn on top is pressed first.
class UiTree {
public:
    struct Element {
        GameObject* object = nullptr;
        PixelRect rect;
        float alpha = 1;      // of the canvas groups above it
        bool raycasts = true; // no canvas group above blocks presses
        Image* image = nullptr;
        Text* text = nullptr;
        Button* button = nullptr;
        Slider* slider = nullptr;
    };

    static std::vector<Element> Build(float screenWidth, float screenHeight);
    // One board's UI: root's subtree laid out in a rectangle of the given layout size.
    static std::vector<Element> BuildBoard(GameObject& root, float width, float height);

    // What a press at a screen point (y up) lands on: the topmost element that takes
    // presses (an image marked as a raycast target, a button or a slider), or null.
    static const Element* Hit(const std::vector<Element>& elements, float x, float y);

private:
    struct Carried {
        PixelRect rect;
        float alpha;
        bool raycasts;
    };
    static void FindCanvases(GameObject& object, std::vector<std::pair<Canvas*, GameObject*>>& out);
    static void Visit(GameObject& object, Carried parent, bool isCanvas, std::vector<Element>& out);
};

} // namespace wt
