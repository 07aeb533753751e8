#pragma once

#include <string>

namespace wt {

class UIManager;

// What a player sees of the level at one moment: the HUD's guide arrow and distance,
// the speedometer, the wrong-way sign, the 2x/4x tip and the start-engine button. It
// is read from the screen's own objects and nothing else.
struct ScreenGlance {
    double time = 0;
    bool hud = false;         // the driving HUD is up
    bool startEngine = false; // the start-engine button shows
    bool paused = false;      // the pause panel shows
    bool tip = false;         // the 2x/4x tip shows
    bool fourWheel = false;   // the 4x button shows: four-wheel drive is on
    bool wrongWay = false;
    bool guide = false;  // the arrow shows
    float bearing = 0;   // where the arrow points, degrees, right positive
    float distance = -1; // metres shown under the arrow, -1 when none
    float speed = -1;    // km/h on the speedometer, -1 when none

    static ScreenGlance Take(const UIManager& ui, double time);
    // The whole number a label starts with ("120 m" is 120), -1 when it starts with none.
    static float LeadingNumber(const std::string& text);
    // The arrow's screen turn (degrees, counter-clockwise positive) as a bearing in (-180, 180].
    static float BearingOfArrow(float zDegrees);
};

} // namespace wt
