/*
 * Checks how presses, moves and releases reach UI elements and the on-screen driving controls.
 * Most tests feed the fixture's own PointerInput and read the result from component fields or from
 * its controls' axes; the last one goes through an installed renderer and reads Input after a
 * Step. Positions are in pixels of a 1280x720 screen with y up, and a pointer id ties a move or
 * release to its press. Visibility and mode are set on DrivingControls itself, before the presses
 * that depend on them.
 */
#include <gtest/gtest.h>

#include "RenderScene.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Input.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "render/PointerInput.h"

namespace wt {
namespace {

class PointerInputTest : public RenderScene {
protected:
    PointerInput pointer;

    // Empty until the button's binding has run, which makes it the sign of a click.
    std::string Status() { return Find("Canvas/Status").GetComponent<Text>()->text; }
};

constexpr Vector2 kGo{1280 - 140, 80}; // the button's centre, y up

TEST_F(PointerInputTest, ClickOnButtonRunsItsBindingUnlessItCannotBePressed) {
    LoadScene();
    // The button's y of 80 becomes 640 here, near the top of the screen.
    pointer.Click({kGo.x, 720 - kGo.y}); // not the button: y counts from the bottom
    EXPECT_EQ(Status(), "");
    // A click needs both ends on the button; this one starts there and ends in the far corner.
    pointer.Press(PointerInput::kMouse, kGo);
    pointer.Release(PointerInput::kMouse, {10, 10});
    EXPECT_EQ(Status(), "") << "let go away from the button";

    Button& go = *Find("Canvas/Go").GetComponent<Button>();
    go.interactable = false;
    pointer.Click(kGo);
    EXPECT_EQ(Status(), "") << "a disabled button";
    go.interactable = true;
    // The group sits on the parent while the button's own flag is true again, so only the ancestor
    // can be what blocks this click.
    Find("Canvas").AddComponent<CanvasGroup>()->interactable = false;
    pointer.Click(kGo);
    EXPECT_EQ(Status(), "") << "inside a group that blocks interaction";
    Find("Canvas").GetComponent<CanvasGroup>()->interactable = true;

    pointer.Click({kGo.x - 90, kGo.y + 30}); // on the label inside the button
    EXPECT_EQ(Status(), "clicked");
}

TEST_F(PointerInputTest, TopmostElementTakesThePress) {
    LoadScene(R"([
      {"name": "Back", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 0}], "children": [
        {"name": "Under", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]}, {"type": "Image"},
           {"type": "Button", "onClick": [
              {"target": "Back/Log", "component": "Text", "method": "SetText", "arg": "under"}]}]},
        {"name": "Log", "components": [{"type": "Text"}]}]},
      {"name": "Front", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 5}], "children": [
        {"name": "Over", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image"},
           {"type": "Button", "onClick": [
              {"target": "Back/Log", "component": "Text", "method": "SetText", "arg": "over"}]}]},
        {"name": "Glass", "components": [{"type": "RectTransform", "anchoredPosition": [120, 0], "sizeDelta": [60, 60]},
           {"type": "Image", "raycastTarget": false}]}]}])");
    Text& log = *Find("Back/Log").GetComponent<Text>();
    pointer.Click({640, 360});
    EXPECT_EQ(log.text, "over") << "the higher sorting order is on top";
    // x = 760 is outside Over, which ends at 690, but inside both Glass (730 to 790) and Under
    // (490 to 790). Glass lies in the front canvas, so the press reaches Under only by passing
    // through it.
    pointer.Click({640 + 120, 360});
    EXPECT_EQ(log.text, "under") << "an image that is no raycast target lets the press through";
    Find("Front").AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // Over is still the topmost button here; had it taken the press, the text would have gone back
    // to "over".
    pointer.Click({640, 360});
    EXPECT_EQ(log.text, "under") << "a group that lets presses through";
}

TEST_F(PointerInputTest, DraggingASliderChangesItsValueAndRunsItsBinding) {
    LoadScene(R"([
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Volume", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
            "anchoredPosition": [100, 100], "sizeDelta": [400, 30]},
           {"type": "Slider", "minValue": 0, "maxValue": 10, "value": 0,
            "onValueChanged": [{"target": "Canvas/Panel", "component": "CanvasGroup", "method": "SetAlpha"}]}]},
        {"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup", "alpha": 1}]}]}])");
    Slider& volume = *Find("Canvas/Volume").GetComponent<Slider>();
    CanvasGroup& panel = *Find("Canvas/Panel").GetComponent<CanvasGroup>();
    // The slider spans x 100 to 500 for values 0 to 10, so x = 120 is 5% of the way and gives 0.5.
    // The binding has no "arg" and passes the slider's value on.
    pointer.Press(7, {100 + 400 * 0.05f, 115}); // a finger near the left end
    EXPECT_NEAR(volume.value(), 0.5f, 1e-4);
    EXPECT_NEAR(panel.alpha, 0.5f, 1e-4) << "the change binding got the new value";
    // Only x counts once the slider is held: 132 gives 32 / 400 * 10 = 0.8, although y has left
    // its 30-pixel height.
    pointer.Move(7, {100 + 400 * 0.08f, 400}); // off the slider, still held
    EXPECT_NEAR(volume.value(), 0.8f, 1e-4);
    EXPECT_NEAR(panel.alpha, 0.8f, 1e-4);
    pointer.Move(7, {-50, 115});
    EXPECT_EQ(volume.value(), 0) << "clamped at the end";
    pointer.Release(7, {-50, 115});
    // Were the pointer still dragging, x = 300 would set the value to 5.
    pointer.Move(7, {300, 115});
    EXPECT_EQ(volume.value(), 0) << "a released pointer no longer drags";
}

TEST_F(PointerInputTest, DrivingControlsWriteTheDriveAxesInEachMode) {
    LoadScene("[]");
    struct Case {
        int mode;
        DrivingControls::Part part;
        Vector2 offset; // from the control's centre, as a fraction of its size
        float horizontal, vertical, tilt;
    };
    using P = DrivingControls::Part;
    // Buttons and pedals give full deflection wherever they are held, shown here at the centre.
    // The joystick reaches 1 at half its size from the centre, so an offset of 0.25 gives 0.5, and
    // downward is negative.
    const Case cases[] = {
        {0, P::SteerLeft, {0, 0}, -1, 0, 0},
        {0, P::SteerRight, {0, 0}, 1, 0, 0},
        {0, P::Gas, {0, 0}, 0, 1, 0},
        {0, P::Brake, {0, 0}, 0, -1, 0},
        {1, P::Gas, {0, 0}, 0, 1, 0},
        {3, P::Joystick, {0.5f, 0}, 1, 0, 0},
        {3, P::Joystick, {0, 0.25f}, 0, 0.5f, 0},
        {3, P::Joystick, {0.25f, -0.25f}, 0.5f, -0.5f, 0},
    };
    DrivingControls::SetVisible(true);
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " part " + std::to_string(int(c.part)));
        DrivingControls::SetMode(c.mode);
        // Stays zero-sized if the mode's layout lacks the part, and the assertion then stops the
        // test before it presses at a meaningless place.
        PixelRect r{};
        for (const auto& s : DrivingControls::Layout(c.mode, 1280, 720))
            if (s.part == c.part) r = s.rect;
        ASSERT_GT(r.width, 0);
        const Vector2 centre = r.center();
        // Pressed at the centre first and then moved, so that the joystick's deflection comes from
        // the drag.
        pointer.Press(3, centre);
        pointer.Move(3, {centre.x + c.offset.x * r.width, centre.y + c.offset.y * r.height});
        const DrivingControls::Axes a = pointer.controls().axes();
        EXPECT_NEAR(a.horizontal, c.horizontal, 1e-4);
        EXPECT_NEAR(a.vertical, c.vertical, 1e-4);
        EXPECT_NEAR(a.tilt, c.tilt, 1e-4);
        pointer.Release(3, centre);
        EXPECT_EQ(pointer.controls().axes().horizontal, 0);
        EXPECT_EQ(pointer.controls().axes().vertical, 0);
    }
}

TEST_F(PointerInputTest, InTiltModeTheMouseAcrossTheScreenTilts) {
    LoadScene("[]");
    DrivingControls::SetVisible(true);
    DrivingControls& controls = pointer.controls();
    DrivingControls::SetMode(0);
    controls.Hover({1280, 300}, 1280);
    EXPECT_EQ(controls.axes().tilt, 0) << "only tilt mode tilts";
    DrivingControls::SetMode(1);
    struct Case {
        float x, tilt;
    };
    // Tilt is the distance from the middle over half the width, held to -1 to 1: x = 960 gives 320
    // / 640 = 0.5. The case at 1280 must stay last, because the pedal check below expects the tilt
    // it leaves behind.
    for (const Case& c : {Case{640, 0}, Case{960, 0.5f}, Case{0, -1}, Case{-50, -1}, Case{1280, 1}}) {
        controls.Hover({c.x, 300}, 1280);
        EXPECT_NEAR(controls.axes().tilt, c.tilt, 1e-5f) << "at x " << c.x;
    }
    const auto shapes = DrivingControls::Layout(1, 1280, 720);
    EXPECT_FALSE(pointer.controls().Press(5, shapes.front().rect.center(), 1280, 720)) << "the gauge only shows";
    const PixelRect gas = shapes.back().rect;
    pointer.Press(6, gas.center());
    // Without the held pedal, x = 100 would give (100 - 640) / 640, about -0.84; the tilt has to
    // keep its earlier 1.
    controls.Hover({100, 300}, 1280);
    EXPECT_EQ(controls.axes().tilt, 1) << "reaching for a pedal does not tilt";
    EXPECT_EQ(controls.axes().vertical, 1);
    EXPECT_EQ(controls.axes().horizontal, 0);
}

TEST_F(PointerInputTest, SteeringWheelTurnsWithThePointerUpToItsLock) {
    LoadScene("[]");
    DrivingControls::SetVisible(true);
    DrivingControls::SetMode(2);
    const PixelRect wheel = DrivingControls::Layout(2, 1280, 720).front().rect;
    const Vector2 c = wheel.center();
    // 0.4 of the width keeps the pointer within the wheel, whose edge is at 0.5.
    const float r = wheel.width * 0.4f;
    pointer.Press(1, {c.x, c.y + r}); // twelve o'clock
    pointer.Move(1, {c.x + r, c.y});  // a quarter turn clockwise
    EXPECT_NEAR(pointer.controls().axes().horizontal, 90 / DrivingControls::kWheelLock, 1e-3);
    // Goes round in quarter turns, because a single jump to the opposite side would not tell which
    // way the wheel was turned. The pointer ends 270 degrees from where it began, and the axis
    // stops at 1.
    pointer.Move(1, {c.x, c.y - r}); // half a turn: past the lock
    pointer.Move(1, {c.x - r, c.y});
    EXPECT_NEAR(pointer.controls().axes().horizontal, 1, 1e-4);
    pointer.Release(1, {c.x - r, c.y});
    EXPECT_EQ(pointer.controls().axes().horizontal, 0) << "the wheel springs back";
}

TEST_F(PointerInputTest, HiddenControlsAndUiOnTopTakeNoDrivingPresses) {
    // The Pause button covers the 400x400 pixels in the bottom right corner, where the gas pedal
    // lies.
    LoadScene(R"([{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Pause", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
           "pivot": [1, 0], "sizeDelta": [400, 400]}, {"type": "Button"}]}]}])");
    const PixelRect gas = DrivingControls::Layout(0, 1280, 720).back().rect;
    pointer.Press(1, gas.center());
    EXPECT_EQ(pointer.controls().axes().vertical, 0) << "the HUD is not up";
    DrivingControls::SetVisible(true);
    pointer.Press(2, gas.center());
    EXPECT_EQ(pointer.controls().axes().vertical, 0) << "a button over the pedal takes the press";
    Find("Canvas/Pause").SetActive(false);
    // The same pointer presses again without a release between, so the earlier press on the button
    // must not keep it from the pedal.
    pointer.Press(2, gas.center());
    EXPECT_EQ(pointer.controls().axes().vertical, 1);
}

TEST_F(PointerInputTest, KeyboardAndControlsMeetInTheAxesWithoutOverwritingOthers) {
    LoadScene("[]");
    Renderer& renderer = RenderSystem::Install(engine(), Renderer::Mode::Offscreen).renderer();
    // Set from outside the controls: with no key or control in use, a Step must leave this value
    // alone instead of writing 0.
    engine().input().SetAxis("Vertical", 0.4f); // the autopilot drives
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.4f) << "nobody touched the controls";
    renderer.keyboard().Press("W");
    renderer.keyboard().Press("Left");
    Step();
    EXPECT_EQ(Input::GetAxis("Vertical"), 1);
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
    DrivingControls::SetVisible(true);
    DrivingControls::SetMode(2);
    // Let go before the brake is pressed, so that W no longer pushes Vertical the other way.
    renderer.keyboard().Release("W");
    const PixelRect brake = DrivingControls::Layout(2, 1280, 720)[1].rect;
    renderer.pointer().Press(4, brake.center());
    renderer.keyboard().Press("Left Shift");
    Step();
    EXPECT_EQ(Input::GetAxis("Vertical"), -1);
    EXPECT_EQ(Input::GetAxis("Brake"), 1);
    // The pedal is never released by its pointer; hiding the controls has to do it. Vertical then
    // becomes 0, not the 0.4 set at the start.
    DrivingControls::SetVisible(false); // the HUD goes: the pedal lets go
    Step();
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
}

} // namespace
} // namespace wt
