#pragma once

#include <memory>
#include <vector>

#include "DrivingControls.h"
#include "engine/PixelRect.h"
#include "engine/Vector2.h"

namespace wt {

class Button;
class Object;
class Slider;

// Mouse and touch presses on the screen UI and the driving controls. Points are
// screen pixels with y up (the window turns its own coordinates round). A press goes
// to the topmost UI element under it, else to the driving controls. A button clicks
// when the press is let go over it; a slider follows the pointer while held. Each
// pointer (the mouse, each finger) is its own press.
class PointerInput {
public:
    static constexpr long long kMouse = -1;

    void Press(long long pointer, Vector2 at);
    void Move(long long pointer, Vector2 at);
    void Release(long long pointer, Vector2 at);
    void ReleaseAll();
    // A press and release at one point, as a quick tap.
    void Click(Vector2 at);

    // Held down and still over it: drawn pressed.
    bool IsPressed(const Button& button) const;
    DrivingControls& controls() { return controls_; }
    const DrivingControls& controls() const { return controls_; }

private:
    struct Capture {
        long long pointer;
        std::weak_ptr<Object> life;
        Button* button = nullptr;
        Slider* slider = nullptr;
        PixelRect rect;
        bool over = true;
    };
    Capture* Find(long long pointer);
    static void Slide(Capture& c, Vector2 at);

    std::vector<Capture> captures_;
    DrivingControls controls_;
};

} // namespace wt
