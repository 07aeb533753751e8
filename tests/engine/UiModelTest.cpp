/*
 * Checks the UI components without drawing anything: rectangle layout, group opacity and
 * interaction, button clicks, slider changes and loading from JSON. Bindings lead from a button or
 * slider to a UiRecorder, whose log and total show which operations ran, in what order and with
 * which argument. The tests either build objects in code or load a scene, then read the results
 * directly or through the Registry. The screen is 1280 by 720 until a test resizes it.
 */
#include <functional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/ContentError.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace wt {
namespace {

// The far end of the UI's bindings: remembers every call it receives.
class UiRecorder : public Component {
public:
    std::vector<std::string> calls;
    int total = 0;

    void Add(int amount) {
        total += amount;
        calls.push_back("Add " + std::to_string(amount));
    }
    // std::to_string prints a float with six decimals, so 10 is logged as "Take 10.000000". Count
    // logs the same number without decimals, which tells the two apart.
    void Take(float value) { calls.push_back("Take " + std::to_string(value)); }
    void Count(int value) { calls.push_back("Count " + std::to_string(value)); }

    // Bindings refer to operations by these strings, in code and in JSON alike, so a rename must
    // be made in both.
    static void Describe(TypeBuilder<UiRecorder>& t) {
        t.Method("Add", &UiRecorder::Add);
        t.Method("Take", &UiRecorder::Take);
        t.Method("Count", &UiRecorder::Count);
    }
};

// A null argument, the default, is for controls that supply a value of their own: a slider bound
// to "Take" passes its new value.
Binding Call(GameObject* target, std::string method, nlohmann::json arg = nullptr) {
    Binding b;
    b.target = target;
    b.component = "UiRecorder";
    b.method = std::move(method);
    b.arg = std::move(arg);
    return b;
}

class UiModelTest : public TestWorld {
protected:
    // The name has to match the component name in Call and the type in the JSON scenes.
    UiModelTest() { Registry::Register<UiRecorder>("UiRecorder"); }

    // Hides the base version to fix the source name, which the content error is later expected to
    // mention.
    void Load(const std::string& json) { TestWorld::Load(json, "UiTest"); }
};

TEST_F(UiModelTest, RectFollowsAnchorsPivotAndParentSize) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        float parentWidth, parentHeight;
        PixelRect expected;
    };
    // Size is the anchor span times the parent size plus sizeDelta; the pivot point then sits at
    // the same fraction of the anchor span, moved by anchoredPosition. For the stretched case the
    // width is 800 - 20 = 780 and x is 400 - 780 / 2 = 10. For the top bar y is 600 - 60 = 540, as
    // y grows upwards.
    const Case cases[] = {
        {"centred box", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, 800, 600, {350, 275, 100, 50}},
        {"centred box, moved", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {30, -20}, {100, 50}, 800, 600, {380, 255, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, 800, 600, {10, 20, 780, 560}},
        {"stretched, other window", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, 1920, 1080, {10, 20, 1900, 1040}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {15, 25}, {40, 30}, 800, 600, {15, 25, 40, 30}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 20}, 800, 600, {740, 570, 50, 20}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 60}, 800, 600, {0, 540, 800, 60}},
        {"middle half, pivot off-centre",
         {.25f, .25f},
         {.75f, .75f},
         {0, 0},
         {5, 5},
         {0, 0},
         800,
         600,
         {205, 155, 400, 300}},
    };
    // One element serves all cases, so each pass must set all five layout fields or values of the
    // previous case would remain.
    auto* rect = MakeObjectWith<RectTransform>("Element");
    for (const Case& c : cases) {
        rect->anchorMin = c.anchorMin;
        rect->anchorMax = c.anchorMax;
        rect->pivot = c.pivot;
        rect->anchoredPosition = c.anchoredPosition;
        rect->sizeDelta = c.sizeDelta;
        const PixelRect r = rect->Rect(c.parentWidth, c.parentHeight);
        EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.what;
        EXPECT_FLOAT_EQ(r.width, c.expected.width) << c.what;
        EXPECT_FLOAT_EQ(r.height, c.expected.height) << c.what;
    }
}

TEST_F(UiModelTest, ScreenRectNestsInsideParentsAndTheCanvasIsTheScreen) {
    GameObject* canvas = MakeObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto* canvasRect = canvas->AddComponent<RectTransform>();
    canvasRect->sizeDelta = {10, 10}; // a root canvas spans the screen whatever it says
    auto* panel = MakeObjectWith<RectTransform>("Panel", canvas);
    panel->anchorMin = {0, 0};
    panel->anchorMax = {1, 1};
    panel->sizeDelta = {-80, -40};
    // A plain object between two UI elements does not break the chain.
    GameObject* group = MakeObject("Group", &panel->gameObject());
    auto* badge = MakeObjectWith<RectTransform>("Badge", group);
    // Equal anchors pin the badge to the panel's lower right corner, so its size comes from
    // sizeDelta alone.
    badge->anchorMin = badge->anchorMax = {1, 0};
    badge->pivot = {1, 0};
    badge->sizeDelta = {64, 32};

    EXPECT_EQ(canvasRect->ScreenRect(), (PixelRect{0, 0, 1280, 720}));
    // The panel is stretched, so it is 1280 - 80 wide and 720 - 40 high, with half of each margin
    // on either side: 40 and 20.
    EXPECT_EQ(panel->ScreenRect(), (PixelRect{40, 20, 1200, 680}));
    // x is the panel's right edge less the badge's width: 40 + 1200 - 64 = 1176.
    EXPECT_EQ(badge->ScreenRect(), (PixelRect{1176, 20, 64, 32}));

    // No frame is stepped afterwards, so the rectangles must follow the new size on the next read.
    // The panel is now 560 wide, which puts the badge at 40 + 560 - 64 = 536.
    engine().application().SetScreenSize(640, 360);
    EXPECT_EQ(canvasRect->ScreenRect(), (PixelRect{0, 0, 640, 360}));
    EXPECT_EQ(badge->ScreenRect(), (PixelRect{536, 20, 64, 32}));
}

TEST_F(UiModelTest, CanvasGroupsMultiplyDownTheHierarchy) {
    GameObject* screen = MakeObject("Screen");
    GameObject* panel = MakeObject("Panel", screen);
    GameObject* label = MakeObject("Label", panel);
    auto* outer = screen->AddComponent<CanvasGroup>();
    auto* inner = panel->AddComponent<CanvasGroup>();

    struct Case {
        const char* what;
        float outerAlpha, innerAlpha;
        bool innerIgnoresParents, outerEnabled, outerInteractable;
        float alpha;
        bool interactable;
    };
    // Alphas multiply, 0.5 * 0.5 = 0.25. Ignoring parents cuts off both the outer alpha and its
    // block on interaction, and a disabled group is skipped for both. In the last case the plain
    // product would be -6, but the result stays at 0.
    const Case cases[] = {
        {"both at half", 0.5f, 0.5f, false, true, true, 0.25f, true},
        {"inner ignores the screen", 0.5f, 0.5f, true, true, false, 0.5f, true},
        {"disabled screen group has no effect", 0.2f, 0.5f, false, false, false, 0.5f, true},
        {"screen blocks interaction", 1, 0.8f, false, true, false, 0.8f, false},
        {"out of range clamps", 3, -2, false, true, true, 0, true},
    };
    for (const Case& c : cases) {
        outer->alpha = c.outerAlpha;
        inner->alpha = c.innerAlpha;
        inner->ignoreParentGroups = c.innerIgnoresParents;
        outer->SetEnabled(c.outerEnabled);
        outer->interactable = c.outerInteractable;
        // The label has no group of its own, so the result comes entirely from the objects above
        // it.
        EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*label), c.alpha) << c.what;
        EXPECT_EQ(CanvasGroup::AllowsInteraction(*label), c.interactable) << c.what;
    }
    outer->SetEnabled(true);
    outer->alpha = 0.5f;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*screen), 0.5f); // the group's own object counts too
}

TEST_F(UiModelTest, ClickRefusedExactlyWhenAPlayerCouldNotPress) {
    struct Case {
        const char* what;
        std::function<void(Button&, GameObject& screen)> setUp;
        bool accepted;
    };
    const Case cases[] = {
        {"ready", [](Button&, GameObject&) {}, true},
        {"not interactable", [](Button& b, GameObject&) { b.interactable = false; }, false},
        {"component disabled", [](Button& b, GameObject&) { b.SetEnabled(false); }, false},
        {"object inactive", [](Button& b, GameObject&) { b.gameObject().SetActive(false); }, false},
        {"parent inactive", [](Button&, GameObject& s) { s.SetActive(false); }, false},
        {"parent group not interactable",
         [](Button&, GameObject& s) { s.AddComponent<CanvasGroup>()->interactable = false; }, false},
        {"parent group faded but interactable",
         [](Button&, GameObject& s) { s.AddComponent<CanvasGroup>()->alpha = 0; }, true},
        {"blocking group disabled",
         [](Button&, GameObject& s) {
             auto* g = s.AddComponent<CanvasGroup>();
             g->interactable = false;
             g->SetEnabled(false);
         },
         true},
    };
    auto* recorder = MakeObjectWith<UiRecorder>("Counter");
    for (const Case& c : cases) {
        // A new screen for each case keeps a deactivated object or an added group from affecting
        // the next one. Only the recorder is shared, which is why its total is reset below.
        GameObject* screen = MakeObject(std::string("Screen ") + c.what);
        auto* button = MakeObjectWith<Button>("Play", screen);
        // The amounts 1 and 10 make the total tell which bindings ran: 11 means both did, once
        // each.
        button->onClick = {Call(&recorder->gameObject(), "Add", 1), Call(&recorder->gameObject(), "Add", 10)};
        int listened = 0;
        button->onClickEvent.Add(button, std::function<void()>([&] {
                                     EXPECT_EQ(recorder->total, 11) << "listeners run after the bindings";
                                     ++listened;
                                 }));
        recorder->total = 0;
        // Runs after the bindings and the listener are in place, so a refusal can only come from
        // the state it sets.
        c.setUp(*button, *screen);

        EXPECT_EQ(button->IsInteractable(), c.accepted) << c.what;
        // The call both performs the click and reports whether it was accepted, so it must be made
        // exactly once per case.
        EXPECT_EQ(button->Click(), c.accepted) << c.what;
        EXPECT_EQ(recorder->total, c.accepted ? 11 : 0) << c.what;
        EXPECT_EQ(listened, c.accepted ? 1 : 0) << c.what;
        // The listener holds a reference to listened, which ends with this pass, so it must not
        // stay registered.
        button->onClickEvent.Clear();
    }
}

TEST_F(UiModelTest, SliderClampsAndNotifiesOnlyRealChanges) {
    auto* recorder = MakeObjectWith<UiRecorder>("Settings");
    auto* slider = MakeObjectWith<Slider>("Volume");
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->onValueChanged = {Call(&recorder->gameObject(), "Take")};
    std::vector<float> heard;
    slider->onValueChangedEvent.Add(slider, std::function<void(float)>([&](float v) { heard.push_back(v); }));

    slider->SetValue(15); // clamps to 10: a change
    slider->SetValue(12); // still 10: no change
    slider->SetValue(-1); // 0
    // Changes the value silently, which is why no 4 appears in either record, and why the
    // SetValue(4) after it finds nothing to change.
    slider->SetValueWithoutNotify(4);
    slider->SetValue(4); // already 4
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Take 10.000000", "Take 0.000000"}));
    EXPECT_EQ(heard, (std::vector<float>{10, 0}));
    EXPECT_FLOAT_EQ(slider->value(), 4);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);

    // The value is expected to fit at the next read, without another SetValue: 4 becomes 2.
    slider->maxValue = 2; // a shrunk range pulls the value in
    EXPECT_FLOAT_EQ(slider->value(), 2);
}

TEST_F(UiModelTest, WholeNumberSliderRoundsAndCanDriveWholeNumberOperations) {
    auto* recorder = MakeObjectWith<UiRecorder>("Garage");
    auto* slider = MakeObjectWith<Slider>("Gear");
    slider->maxValue = 5;
    slider->wholeNumbers = true;
    // Both bindings get the same slider value, one as an int and one as a float. They run in list
    // order, so each change logs Count before Take.
    slider->onValueChanged = {Call(&recorder->gameObject(), "Count"), Call(&recorder->gameObject(), "Take")};

    // Rounding comes before the comparison with the old value: 2.6 and 3.4 both become 3, so the
    // second call notifies nobody.
    slider->SetValue(2.6f); // 3
    slider->SetValue(3.4f); // 3 again: no change
    slider->SetValue(3.6f); // 4
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Count 3", "Take 3.000000", "Count 4", "Take 4.000000"}));
    // Bindings report trouble to the log, so this makes sure that handing the slider's float to an
    // int parameter raised no complaint.
    EXPECT_FALSE(LogContains("Binding", LogType::Error));
}

TEST_F(UiModelTest, LoadedUiWiresBindingsAndClampsAuthoredValues) {
    // Binding targets are paths from the root object, such as "Menu/Coins". Alpha 2, fill 1.5 and
    // slider value 7 are deliberately out of range, to be fitted to 1.
    Load(R"([
      {"name": "Menu", "components": [{"type": "Canvas", "sortingOrder": 3}, {"type": "RectTransform"},
                                      {"type": "CanvasGroup", "alpha": 2}],
       "children": [
         {"name": "Coins", "components": [{"type": "UiRecorder"}]},
         {"name": "Title", "components": [{"type": "Text", "text": "Wildtrail", "fontSize": 32, "alignment": 4}]},
         {"name": "Fuel", "components": [{"type": "Image", "sprite": "gauge", "imageType": 3, "fillAmount": 1.5}]},
         {"name": "Buy", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 80]},
            {"type": "Button", "onClick": [
               {"target": "Menu/Coins", "component": "UiRecorder", "method": "Add", "arg": 5},
               {"target": "Menu/Title", "component": "Text", "method": "SetText", "arg": "Bought"}]}]},
         {"name": "Music", "components": [
            {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 7,
             "onValueChanged": [{"target": "Menu/Coins", "component": "UiRecorder", "method": "Take"}]}]}
       ]}
    ])");
    Scene& scene = engine().scenes().active();
    auto* buy = scene.Find("Menu/Buy")->GetComponent<Button>();
    auto* coins = scene.Find("Menu/Coins")->GetComponent<UiRecorder>();
    auto* title = scene.Find("Menu/Title")->GetComponent<Text>();
    auto* music = scene.Find("Menu/Music")->GetComponent<Slider>();
    // Stops the test if a component is missing, since the pointers are dereferenced from here on.
    ASSERT_TRUE(buy && coins && title && music);

    EXPECT_TRUE(buy->Click());
    EXPECT_EQ(coins->total, 5);
    nlohmann::json text;
    ASSERT_TRUE(Registry::GetField(*title, "text", text)); // as the driver reads a label
    EXPECT_EQ(text, "Bought");
    EXPECT_EQ(title->alignment, TextAlignment::MiddleCenter);

    // Read by field name through the Registry, so the test sees the fitted value that other
    // readers of the field get.
    nlohmann::json alpha, fill, value;
    Registry::GetField(*scene.Find("Menu")->GetComponent<CanvasGroup>(), "alpha", alpha);
    Registry::GetField(*scene.Find("Menu/Fuel")->GetComponent<Image>(), "fillAmount", fill);
    Registry::GetField(*music, "value", value);
    EXPECT_EQ(alpha, 1.0);
    EXPECT_EQ(fill, 1.0);
    EXPECT_EQ(value, 1.0); // an authored value outside the range is fitted when the slider wakes
    // The anchors span the bottom edge, so the width is the full 1280 and the height comes from
    // sizeDelta alone.
    EXPECT_EQ(scene.Find("Menu/Buy")->GetComponent<RectTransform>()->ScreenRect(), (PixelRect{0, 0, 1280, 80}));

    // The slider stands at 1 after loading, so this is a real change and its binding runs.
    music->SetValue(0.25f);
    EXPECT_EQ(coins->calls.back(), "Take 0.250000");
}

TEST_F(UiModelTest, ClickBindingToAMissingOperationIsAContentError) {
    try {
        Load(R"([{"name": "Menu", "children": [
                   {"name": "Coins", "components": [{"type": "UiRecorder"}]},
                   {"name": "Buy", "components": [{"type": "Button", "onClick": [
                      {"target": "Menu/Coins", "component": "UiRecorder", "method": "Spend"}]}]}]}])");
        // FAIL records a failure and returns from the test, so a load that succeeds never reaches
        // the checks below.
        FAIL() << "the load should have been refused";
    } catch (const ContentError& e) {
        const std::string message = e.what();
        // The message must let an author find the mistake: the source, the path of the object with
        // the binding and the operation name.
        EXPECT_NE(message.find("UiTest"), std::string::npos) << message;
        EXPECT_NE(message.find("Menu/Buy"), std::string::npos) << message;
        EXPECT_NE(message.find("Spend"), std::string::npos) << message;
    }
    // A refused load leaves nothing behind, not even the objects that were described correctly.
    EXPECT_TRUE(engine().scenes().active().roots().empty());
}

} // namespace
} // namespace wt
