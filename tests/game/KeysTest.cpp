/*
 * Taps keys in loaded scenes and checks which on-screen control or panel answers. In the built
 * scene a tap goes from the shortcuts to a Button, whose onClick calls a method of ControlProbe
 * that records its name. Tap clears that record, sends the key, runs two frames and returns what
 * arrived. Other tests use the real gameplay scene or a small help scene, where the stored seen
 * flag decides whether the key list opens by itself, so it has to be set before the scene is
 * loaded.
 */
#include <string>
#include <vector>

#include "GameWorld.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "game/GameManager.h"
#include "game/HelpOverlay.h"
#include "game/KeyboardShortcuts.h"

namespace wt {
namespace {

// Stands behind every control of the fixture and remembers which were pressed.
class ControlProbe : public Component {
public:
    // Static because the probe is created from the scene text and the tests hold no pointer to it.
    // It outlives a single test, so the fixture's constructor and Tap both empty it.
    static inline std::vector<std::string> pressed;
    // Makes the methods known by name, which is how the onClick entries in the scene text refer to
    // them.
    static void Describe(TypeBuilder<ControlProbe>& t) {
        t.Method("StartEngine", &ControlProbe::StartEngine);
        t.Method("Pause", &ControlProbe::Pause);
        t.Method("Resume", &ControlProbe::Resume);
        t.Method("Upgrade2x", &ControlProbe::Upgrade2x);
        t.Method("Upgrade4x", &ControlProbe::Upgrade4x);
        t.Method("Redo", &ControlProbe::Redo);
    }
    void StartEngine() { pressed.push_back("StartEngine"); }
    void Pause() { pressed.push_back("Pause"); }
    void Resume() { pressed.push_back("Resume"); }
    void Upgrade2x() { pressed.push_back("Upgrade2x"); }
    void Upgrade4x() { pressed.push_back("Upgrade4x"); }
    void Redo() { pressed.push_back("Redo"); }
};

// The button and the method it calls share one name, so the recorded text also tells which button
// was pressed: Control("Redo") gives an object Redo whose click calls Redo on the Probe object.
std::string Control(const char* name) {
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "Button", "onClick": [
        {"target": "Probe", "component": "ControlProbe", "method": ")" +
           name + R"("}]}]})";
}

std::string Controls() {
    std::string out = R"([{"name": "Probe", "components": [{"type": "ControlProbe"}]}, {"name": "Ui", "children": [)";
    const char* names[] = {"StartEngine", "Pause", "Resume", "Upgrade2x", "Upgrade4x", "Redo"};
    // JSON allows no comma after the last element, so the last name is found by comparing its
    // pointer with names[5]. A longer list needs that index changed too.
    for (const char* n : names) out += Control(n) + (n == names[5] ? "" : ",");
    return out + R"(]}, {"name": "Help", "components": [{"type": "HelpOverlay", "panel": "Help/Panel"}],
        "children": [{"name": "Panel", "active": false}]}, {"name": "Fade", "active": false},
      {"name": "Keys", "components": [{"type": "KeyboardShortcuts", "startEngine": "Ui/StartEngine",
        "pause": "Ui/Pause", "resume": "Ui/Resume", "upgrade2x": "Ui/Upgrade2x", "upgrade4x": "Ui/Upgrade4x",
        "redo": "Ui/Redo", "help": "Help", "fade": "Fade"}]}])";
}

class KeysTest : public GameWorld {
protected:
    KeysTest() {
        // The registry lives on between the tests of one process, so the type is registered only
        // when it isn't there yet.
        if (!Registry::Find("ControlProbe")) Registry::Register<ControlProbe>("ControlProbe");
        ControlProbe::pressed.clear();
    }
    // Returns just the presses of this one tap, since the record is emptied first. Tests that only
    // want the effect of the key ignore the result.
    std::vector<std::string> Tap(const std::string& key) {
        ControlProbe::pressed.clear();
        engine().input().TapKey(key);
        Step(2);
        return ControlProbe::pressed;
    }
    using Pressed = std::vector<std::string>;
};

TEST_F(KeysTest, EachKeyPressesItsControlAndNothingWhileTheControlIsHidden) {
    Load(Controls());
    struct Case {
        const char* key;
        const char* control;
    } const cases[] = {{"Return", "StartEngine"}, {"Space", "StartEngine"}, {"Escape", "Resume"},
                       {"Tab", "Upgrade2x"},      {"G", "Upgrade2x"},       {"R", "Redo"}};
    // Pause and Upgrade4x stay active throughout, so the Escape and Tab cases also show that
    // Resume goes before Pause and Upgrade2x before Upgrade4x. Each control is hidden again after
    // its case, which leaves Pause and Upgrade4x for the checks after the loop.
    for (const Case& c : cases) {
        Find(std::string("Ui/") + c.control)->SetActive(true);
        EXPECT_EQ(Tap(c.key), Pressed{c.control}) << c.key;
        Find(std::string("Ui/") + c.control)->SetActive(false);
    }
    // Escape with the pause panel closed pauses, but not while a story fade has the screen;
    // Tab in 4x goes back to 2x.
    Find("Fade")->SetActive(true);
    EXPECT_EQ(Tap("Escape"), Pressed{});
    Find("Fade")->SetActive(false);
    EXPECT_EQ(Tap("Escape"), Pressed{"Pause"});
    EXPECT_EQ(Tap("Tab"), Pressed{"Upgrade4x"});
    // Resume and Upgrade2x were hidden by the loop above, so after this no control is left for a
    // key to press.
    for (const char* hidden : {"StartEngine", "Pause", "Upgrade4x", "Redo"})
        Find(std::string("Ui/") + hidden)->SetActive(false);
    for (const char* key : {"Return", "Space", "Escape", "Tab", "G", "R", "Q"}) EXPECT_EQ(Tap(key), Pressed{}) << key;
}

TEST_F(KeysTest, EscapeOverTheKeyListOnlyClosesItWhileEnterAlsoStartsTheEngine) {
    PlayerPrefs::SetInt(HelpOverlay::kSeenKey, 1);
    Load(Controls());
    // A visible Resume button would take Escape first, so it's hidden to let the key mean Pause
    // once the list is closed.
    Find("Ui/Resume")->SetActive(false);
    Tap("F1");
    EXPECT_EQ(Tap("Escape"), Pressed{});
    EXPECT_FALSE(Find("Help/Panel")->activeSelf());
    EXPECT_EQ(Tap("Escape"), Pressed{"Pause"});
    Tap("F1");
    // Unlike Escape, Return does two things in one tap: it closes the list and still reaches the
    // start button.
    EXPECT_EQ(Tap("Return"), Pressed{"StartEngine"});
    EXPECT_FALSE(Find("Help/Panel")->activeSelf());
}

TEST_F(KeysTest, EnterStartsTheEngineThroughTheStartButtonsOwnCall) {
    ASSERT_TRUE(LoadGameplay());
    // The shortcuts are added by hand and given three buttons of the real scene, so the key runs
    // whatever calls those buttons carry there.
    auto* keys = MakeObjectWith<KeyboardShortcuts>("Keys");
    keys->startEngine = Find("Canvas/StartEngine")->GetComponent<Button>();
    keys->upgrade2x = Find("Canvas/HUD/Upgrade2x")->GetComponent<Button>();
    keys->upgrade4x = Find("Canvas/HUD/Upgrade4x")->GetComponent<Button>();
    // Starts the wait for the start button. The first Return comes before it is shown and must do
    // nothing; 2.5 seconds later it is there.
    EventManager::Raise(EventManager::onLevelStart);
    Tap("Return");
    EXPECT_FALSE(GameManager::instance->isEngineStarted) << "the button is not shown yet";
    StepSeconds(2.5);
    ASSERT_TRUE(Find("Canvas/StartEngine")->activeSelf());
    Tap("Return");
    EXPECT_TRUE(GameManager::instance->isEngineStarted);
    // Gives the scene one more frame to hide the start button after the engine has started.
    Step();
    EXPECT_FALSE(Find("Canvas/StartEngine")->activeSelf());
    Tap("G");
    EXPECT_TRUE(GameManager::instance->isEngineUpgrade) << "the HUD's 2x button, now shown, toggles to 4x";
}

// The help as the gameplay scene authors it, beside a start-engine button.
constexpr const char* kHelp = R"([{"name": "StartEngine", "active": false},
  {"name": "KeyHelp", "components": [{"type": "HelpOverlay", "panel": "KeyHelp/Panel",
     "startEngineButton": "StartEngine", "showSeconds": 5}], "children": [{"name": "Panel", "active": false}]}])";

TEST_F(KeysTest, TheKeysShowOnceAnInstallAsTheFirstLevelWaitsForItsEngine) {
    Load(kHelp);
    GameObject* panel = Find("KeyHelp/Panel");
    StepSeconds(1);
    EXPECT_FALSE(panel->activeSelf()) << "no level waits for its engine yet";
    Find("StartEngine")->SetActive(true);
    Step();
    EXPECT_TRUE(panel->activeSelf());
    // The seen flag is stored as soon as the panel opens, not when it closes, so quitting while
    // it's up still counts as seen.
    EXPECT_EQ(PlayerPrefs::GetInt(HelpOverlay::kSeenKey), 1);
    // Checks both sides of the 5 seconds in showSeconds: still open after 4.8, closed after 5.1.
    StepSeconds(4.8);
    EXPECT_TRUE(panel->activeSelf());
    StepSeconds(0.3);
    EXPECT_FALSE(panel->activeSelf()) << "gone after its seconds";

    // The next level, or the next launch: the start button shows again, the help does not.
    Find("StartEngine")->SetActive(false);
    // One frame with the button hidden, so that it appears anew afterwards instead of merely
    // staying on.
    Step();
    Find("StartEngine")->SetActive(true);
    StepSeconds(1);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(KeysTest, F1ShowsTheKeysAndAnyKeyClosesThemAlsoWhilePaused) {
    // Marks the list as seen before loading, so the start button appearing below doesn't open it
    // and F1 is the only way in.
    PlayerPrefs::SetInt(HelpOverlay::kSeenKey, 1);
    Load(kHelp);
    GameObject* panel = Find("KeyHelp/Panel");
    Find("StartEngine")->SetActive(true);
    Step();
    EXPECT_FALSE(panel->activeSelf());
    Tap("F1");
    EXPECT_TRUE(panel->activeSelf());
    Tap("Up");
    EXPECT_FALSE(panel->activeSelf());
    Tap("F1");
    Tap("F1");
    EXPECT_FALSE(panel->activeSelf()) << "F1 again closes it";

    // With game time stopped, the 5.1 seconds below can only be counted by a clock that ignores
    // the time scale.
    Time::SetTimeScale(0);
    Tap("F1");
    StepSeconds(5.1);
    EXPECT_FALSE(panel->activeSelf()) << "its seconds are real seconds";
    // The time scale is static, so it's put back here or it would carry over into later tests.
    Time::SetTimeScale(1);
}

} // namespace
} // namespace wt
