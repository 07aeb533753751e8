/*
 * Reads the UI objects into a plain struct of values, so later code can work on the snapshot
 * without touching the scene. Small helpers find children by path and turn a missing or hidden
 * object into null, false or empty text, which the number reader then turns into -1.
 */
#include "ScreenGlance.h"

#include <cctype>
#include <cmath>

#include "AutopilotControls.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/UIManager.h"

namespace wt {
namespace {

GameObject* Under(const Ref<GameObject>& root, const char* path) {
    if (!root) return nullptr;
    Transform* t = root->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

// A hidden label yields empty text, so a stale number on it is not taken for one the player can
// see.
std::string TextOf(const GameObject* o) {
    const Text* text = Shown(o) ? o->GetComponent<Text>() : nullptr;
    return text ? text->text : std::string();
}

} // namespace

// Reading stops at the first character that is not a digit: "-12 km/h" gives 12 and "12.5" gives
// 12.
float ScreenGlance::LeadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '-')) ++i; // a speed backwards is still a speed
    if (i == text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
    float value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = value * 10 + static_cast<float>(text[i] - '0');
    return value;
}

// The sign flips because the screen turn grows to the left. A turn of 270 becomes -270, then 90, a
// right turn; 180 becomes -180, then 180, so straight behind has one value.
float ScreenGlance::BearingOfArrow(float zDegrees) {
    float bearing = std::fmod(-zDegrees, 360.0f);
    if (bearing <= -180) bearing += 360;
    if (bearing > 180) bearing -= 360;
    return bearing;
}

ScreenGlance ScreenGlance::Take(const UIManager& ui, double time) {
    ScreenGlance g;
    g.time = time;
    g.hud = AutopilotControls::Shown(ui.playerUI);
    g.startEngine = AutopilotControls::Shown(ui.startEngineButton);
    g.paused = AutopilotControls::Shown(ui.pausePanel);
    g.tip = AutopilotControls::Shown(ui._use4xPopup) || AutopilotControls::Shown(ui._4xHand);
    // Without the HUD the remaining fields keep their defaults, so -1 and false mean unseen here
    // as well.
    if (!g.hud) return g;
    g.fourWheel = AutopilotControls::Shown(ui._4xUpgrade);
    g.wrongWay = Shown(Under(ui.playerUI, "WrongWay"));
    if (GameObject* arrow = Under(ui.playerUI, "Guide/Arrow"); Shown(arrow)) {
        g.guide = true;
        g.bearing = BearingOfArrow(arrow->transform().localEulerAngles().z);
        g.distance = LeadingNumber(TextOf(Under(ui.playerUI, "Guide/Distance")));
    }
    g.speed = LeadingNumber(TextOf(Under(ui.playerUI, "Speedometer/Value")));
    return g;
}

} // namespace wt
