/*
 * Opens a settings screen from JSON and checks what it displays, previews and stores. Open loads
 * the inactive screen and then activates it, so a test must put stored values into GameData
 * beforehand. Changes made on the screen stay pending until SaveSetting writes them, except that
 * volume is heard at once and a control selector switches at once.
 */
#include "FrontWorld.h"
#include "engine/Application.h"
#include "engine/AudioListener.h"
#include "engine/Slider.h"
#include "engine/Time.h"
#include "frontend/Setting.h"
#include "game/GameData.h"
#include "vehicle/ControlModeSelector.h"

namespace wt {
namespace {

// A settings screen with three quality and four control highlights and a volume slider.
std::string SettingsContent(bool pause, bool selector) {
    // The text is joined from pieces, and each optional piece brings its own comma, so the JSON
    // stays valid with or without a selector. The selector sits on the same object as Setting,
    // which is why its reference is simply Settings.
    std::string s = R"([{"name": "Settings", "active": false, "components": [)";
    if (selector) s += R"({"type": "ControlModeSelector"}, )";
    s += R"({"type": "Setting", "isPauseScreen": )" + std::string(pause ? "true" : "false") +
         R"(, "volumeSlider": "Settings/Volume",
          "selectedGraphics": ["Settings/Q0", "Settings/Q1", "Settings/Q2"],
          "selectedControl": ["Settings/C0", "Settings/C1", "Settings/C2", "Settings/C3"])";
    if (selector) s += R"(, "controlSelector": "Settings")";
    s += R"(}], "children": [
        {"name": "Q0"}, {"name": "Q1"}, {"name": "Q2"}, {"name": "C0"}, {"name": "C1"}, {"name": "C2"}, {"name": "C3"},
        {"name": "Volume", "components": [{"type": "Slider", "onValueChanged": [
            {"target": "Settings", "component": "Setting", "method": "UpdateVolume"}]}]}]}])";
    return s;
}

class SettingTest : public FrontWorld {
protected:
    Setting& Open(bool pause = false, bool selector = false) {
        Load(SettingsContent(pause, selector));
        // The object is loaded inactive, so this call is the moment the screen is opened, as it
        // would be in the game.
        Find("Settings")->SetActive(true);
        return *Find("Settings")->GetComponent<Setting>();
    }
    bool Shown(const std::string& name) { return Find("Settings/" + name)->activeSelf(); }
    Slider& Volume() { return *Find("Settings/Volume")->GetComponent<Slider>(); }
};

// With nothing stored, the defaults are quality 2, control 0 and volume 1. The highlights and the
// slider must agree with them.
TEST_F(SettingTest, AFreshInstallShowsQualityTwoControlZeroAndFullVolume) {
    Setting& s = Open();
    EXPECT_EQ(s.graphicsID(), 2);
    EXPECT_EQ(s.controlID(), 0);
    for (auto [name, shown] :
         {std::pair{"Q0", false}, {"Q1", false}, {"Q2", true}, {"C0", true}, {"C1", false}, {"C3", false}})
        EXPECT_EQ(Shown(name), shown) << name;
    EXPECT_FLOAT_EQ(Volume().value(), 1.0f);
}

TEST_F(SettingTest, SavingStoresAndAppliesTheChoices) {
    Setting& s = Open();
    s.GraphicsControl(0);
    s.SelectControl(3);
    // Moving the slider calls UpdateVolume through onValueChanged, so the listener follows at once
    // while the stored volume remains 1.
    Volume().SetValue(0.4f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.4f); // a preview only
    EXPECT_FLOAT_EQ(GameData::CurrentVolume(), 1.0f);
    // The quality picked above is still pending, so the engine keeps level 2 until the save.
    EXPECT_EQ(Application::GetQualityLevel(), 2);
    s.SaveSetting();
    EXPECT_EQ(GameData::CurrentQulity(), 0);
    EXPECT_EQ(GameData::CurrentControl(), 3);
    EXPECT_FLOAT_EQ(GameData::CurrentVolume(), 0.4f);
    EXPECT_EQ(Application::GetQualityLevel(), 0);
    EXPECT_TRUE(Shown("C3"));
    EXPECT_FALSE(Shown("C0"));
}

TEST_F(SettingTest, ThePauseScreenHoldsTimeUntilSaved) {
    Setting& s = Open(true);
    // SetTime stops the clock only for a pause screen. Saving is what starts it again, so the game
    // would stay frozen without it.
    s.SetTime();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    s.SaveSetting();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(SettingTest, TheMenuScreenNeverStopsTime) {
    Open(false).SetTime();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(SettingTest, AControlSelectorTakesTheModeAtOnce) {
    GameData::CurrentControl(1);
    Setting& s = Open(false, true);
    // The stored mode 1 corresponds to Tilt and is applied on opening. Picking 2 switches to
    // SteeringWheel immediately, but the stored value remains 1.
    EXPECT_EQ(ControlModeSelector::CurrentMode(), ControlMode::Tilt);
    s.SelectControl(2);
    EXPECT_EQ(ControlModeSelector::CurrentMode(), ControlMode::SteeringWheel);
    EXPECT_EQ(GameData::CurrentControl(), 1); // stored only on saving
}

TEST_F(SettingTest, AStoredValueWithoutAHighlightShowsNone) {
    // Quality 7 matches none of the three highlights, so all of them are off, rather than the
    // nearest one being picked.
    GameData::CurrentQulity(7);
    Open();
    for (const char* q : {"Q0", "Q1", "Q2"}) EXPECT_FALSE(Shown(q)) << q;
}

} // namespace
} // namespace wt
