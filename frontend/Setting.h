#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Slider.h"
#include "engine/TypeBuilder.h"
#include "vehicle/ControlModeSelector.h"

namespace wt {

// The settings screen of the menu and of the gameplay pause panel: quality level,
// control mode and master volume, stored in GameData on saving.
class Setting : public Component {
public:
    std::vector<Ref<GameObject>> selectedControl;
    std::vector<Ref<GameObject>> selectedGraphics;
    Ref<Slider> volumeSlider;
    Ref<ControlModeSelector> controlSelector;
    bool isPauseScreen = false;

    static void Describe(TypeBuilder<Setting>& t);

    void GraphicsControl(int level);
    void SelectControl(int mode);
    void UpdateVolume();
    void SetTime();
    void SaveSetting();
    void CustomEvent(std::string eventName);

    int controlID() const { return _controlID; }
    int graphicsID() const { return _graphicsID; }

    void OnEnable() override;

private:
    static void ShowOnly(const std::vector<Ref<GameObject>>& highlights, int index);

    int _controlID = 0;
    int _graphicsID = 0;
};

} // namespace wt
