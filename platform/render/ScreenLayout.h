#pragma once

#include <string>
#include <vector>

#include "engine/PixelRect.h"

namespace wt {

// Where the player's controls and the adverts lie on the screen, laid out exactly as the
// renderer draws and the pointer presses them, so a layout can be checked to keep every
// control clear of every advert slot at any screen size. An advert is a shown UI object
// tagged "Advert" (the ad views, the menu's native ad panels); what lies inside it is its own.
class ScreenLayout {
public:
    static constexpr const char* kAdvertTag = "Advert";

    struct Item {
        std::string name; // the object's path, or "DrivingControls/<part>"
        PixelRect rect;   // screen pixels, y up
    };
    struct Overlap {
        Item control;
        Item advert;
    };

    // Every shown button and slider, and the on-screen driving controls while they show.
    static std::vector<Item> Controls(float screenWidth, float screenHeight);
    static std::vector<Item> Adverts(float screenWidth, float screenHeight);
    // Every control that an advert covers, with that advert.
    static std::vector<Overlap> Overlaps(float screenWidth, float screenHeight);
    static bool Intersect(const PixelRect& a, const PixelRect& b);
};

} // namespace wt
