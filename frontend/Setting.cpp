/*
 * Lets choices be tried before they are kept. OnEnable loads the stored values, control mode and
 * volume take effect as they change, and the quality level is only highlighted until SaveSetting
 * stores the choices and applies it. Reopening the screen replaces unsaved choices with the stored
 * ones.
 */
#include "Setting.h"

#include "engine/Application.h"
#include "engine/AudioListener.h"
#include "engine/Time.h"
#include "game/GameData.h"

namespace wt {

void Setting::Describe(TypeBuilder<Setting>& t) {
    t.Field("selectedControl", &Setting::selectedControl);
    t.Field("selectedGraphics", &Setting::selectedGraphics);
    t.Field("volumeSlider", &Setting::volumeSlider);
    t.Field("controlSelector", &Setting::controlSelector);
    t.Field("isPauseScreen", &Setting::isPauseScreen);
    t.Method("GraphicsControl", &Setting::GraphicsControl);
    t.Method("SelectControl", &Setting::SelectControl);
    t.Method("UpdateVolume", &Setting::UpdateVolume);
    t.Method("SetTime", &Setting::SetTime);
    t.Method("SaveSetting", &Setting::SaveSetting);
    t.Method("CustomEvent", &Setting::CustomEvent);
}

void Setting::OnEnable() {
    GraphicsControl(GameData::CurrentQulity());
    SelectControl(GameData::CurrentControl());
    // Set without notifying, so the slider raises no change event of its own; the explicit
    // UpdateVolume call below applies the volume.
    if (volumeSlider) volumeSlider->SetValueWithoutNotify(GameData::CurrentVolume());
    UpdateVolume();
}

// With three highlights and index 1 the result is off, on, off; an index outside the list turns
// them all off.
void Setting::ShowOnly(const std::vector<Ref<GameObject>>& highlights, int index) {
    for (std::size_t i = 0; i < highlights.size(); ++i)
        if (highlights[i]) highlights[i]->SetActive(static_cast<int>(i) == index);
}

void Setting::GraphicsControl(int level) {
    _graphicsID = level;
    ShowOnly(selectedGraphics, level);
}

void Setting::SelectControl(int mode) {
    _controlID = mode;
    ShowOnly(selectedControl, mode);
    if (controlSelector) controlSelector->SetControlMode(mode);
}

void Setting::UpdateVolume() {
    if (volumeSlider) AudioListener::SetVolume(volumeSlider->value());
}

void Setting::SetTime() {
    if (isPauseScreen) Time::SetTimeScale(0);
}

void Setting::SaveSetting() {
    if (volumeSlider) GameData::CurrentVolume(volumeSlider->value());
    GameData::CurrentQulity(_graphicsID);
    Application::SetQualityLevel(_graphicsID);
    GameData::CurrentControl(_controlID);
    // Reads the stored value back, so the saved volume is applied even when there is no slider.
    AudioListener::SetVolume(GameData::CurrentVolume());
    // Undoes the freeze from SetTime, and runs whether or not this is the pause screen.
    Time::SetTimeScale(1);
}

void Setting::CustomEvent(std::string) {}

} // namespace wt
