/*
 * Works out where the screen's controls and adverts lie and which of them overlap. Both lists come
 * from a fresh UiTree build for the given size, and the driving controls add their own layout when
 * they are visible. Overlaps then checks each control against each advert. Nothing is kept between
 * calls, so a result holds only for the UI as it was at that moment.
 */
#include "ScreenLayout.h"

#include <string_view>

#include "DrivingControls.h"
#include "UiTree.h"
#include "engine/GameObject.h"
#include "engine/RefResolver.h"

namespace wt {
namespace {

// Below this a control is faded out of sight.
constexpr float kShownAlpha = 0.01f;

// Starts at the object itself and climbs to the root, so a button anywhere below a tagged object
// counts as part of the advert.
bool InsideAdvert(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (o->CompareTag(ScreenLayout::kAdvertTag)) return true;
    return false;
}

// The switch has no default; the last return serves values outside the enum. The names end up in
// the item paths, so changing one changes what callers see.
std::string PartName(DrivingControls::Part part) {
    switch (part) {
    case DrivingControls::Part::SteerLeft: return "SteerLeft";
    case DrivingControls::Part::SteerRight: return "SteerRight";
    case DrivingControls::Part::TiltGauge: return "TiltGauge";
    case DrivingControls::Part::Wheel: return "Wheel";
    case DrivingControls::Part::Joystick: return "Joystick";
    case DrivingControls::Part::Gas: return "Gas";
    case DrivingControls::Part::Brake: return "Brake";
    }
    return "Control";
}

} // namespace

// Buttons inside an advert are left out, or an advert with its own button would be reported as
// overlapping itself.
std::vector<ScreenLayout::Item> ScreenLayout::Controls(float screenWidth, float screenHeight) {
    std::vector<Item> out;
    for (const UiTree::Element& e : UiTree::Build(screenWidth, screenHeight))
        if ((e.button || e.slider) && e.alpha >= kShownAlpha && !InsideAdvert(*e.object))
            out.push_back({ObjectPath(*e.object), e.rect});
    if (DrivingControls::visible())
        for (const DrivingControls::Shape& s :
             DrivingControls::Layout(DrivingControls::mode(), screenWidth, screenHeight))
            out.push_back({"DrivingControls/" + PartName(s.part), s.rect});
    return out;
}

// Takes only elements that carry the tag themselves, so untagged children of an advert add no
// further entries.
std::vector<ScreenLayout::Item> ScreenLayout::Adverts(float screenWidth, float screenHeight) {
    std::vector<Item> out;
    for (const UiTree::Element& e : UiTree::Build(screenWidth, screenHeight))
        if (e.object->CompareTag(kAdvertTag) && e.alpha >= kShownAlpha) out.push_back({ObjectPath(*e.object), e.rect});
    return out;
}

// The comparisons are strict, so touching is not overlapping: a rect from 0 to 100 and one
// starting at 100 do not intersect.
bool ScreenLayout::Intersect(const PixelRect& a, const PixelRect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Gives one entry per pair, so a control lying over two adverts appears twice.
std::vector<ScreenLayout::Overlap> ScreenLayout::Overlaps(float screenWidth, float screenHeight) {
    const std::vector<Item> adverts = Adverts(screenWidth, screenHeight);
    std::vector<Overlap> out;
    for (const Item& control : Controls(screenWidth, screenHeight))
        for (const Item& advert : adverts)
            if (Intersect(control.rect, advert.rect)) out.push_back({control, advert});
    return out;
}

} // namespace wt
