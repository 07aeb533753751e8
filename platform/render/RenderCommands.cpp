/*
 * Registers the driver commands screenshot, layout and input. The screenshot and input handlers
 * hold a reference to the renderer, which must therefore outlive them; they check their arguments
 * before acting and throw DriverError on bad ones. The layout handler takes no arguments and
 * reports from ScreenLayout at the current screen size.
 */
#include "RenderCommands.h"

#include "InputEvent.h"
#include "Png.h"
#include "engine/Application.h"
#include "engine/DataFiles.h"
#include "Renderer.h"
#include "ScreenLayout.h"
#include "engine/Application.h"
#include "driver/Driver.h"
#include "driver/DriverError.h"

namespace wt {
namespace {

nlohmann::json ItemJson(const ScreenLayout::Item& item) {
    const PixelRect& r = item.rect;
    return {{"name", item.name}, {"rect", {r.x, r.y, r.width, r.height}}};
}

nlohmann::json LayoutAnswer() {
    const auto w = static_cast<float>(Application::screenWidth()), h = static_cast<float>(Application::screenHeight());
    // Made as arrays from the start, so that a list without entries is answered as [] and not as
    // null.
    nlohmann::json controls = nlohmann::json::array(), adverts = nlohmann::json::array(),
                   overlaps = nlohmann::json::array();
    for (const ScreenLayout::Item& c : ScreenLayout::Controls(w, h)) controls.push_back(ItemJson(c));
    for (const ScreenLayout::Item& a : ScreenLayout::Adverts(w, h)) adverts.push_back(ItemJson(a));
    for (const ScreenLayout::Overlap& o : ScreenLayout::Overlaps(w, h))
        overlaps.push_back({{"control", ItemJson(o.control)}, {"advert", ItemJson(o.advert)}});
    return {{"width", w}, {"height", h}, {"controls", controls}, {"adverts", adverts}, {"overlaps", overlaps}};
}

} // namespace

void AddRenderCommands(Driver& driver, Renderer& renderer) {
    // One picture for every screenshot of the session, so that its pixels are not made anew each time.
    driver.AddCommand("screenshot", [&renderer, picture = std::make_shared<RgbImage>()](const nlohmann::json& c) {
        const std::string file = Driver::StringArg(c, "file");
        if (file.empty()) throw DriverError("\"file\" must name a file");
        // Checked before anything is drawn or written, so a refused name leaves the kept file as
        // it was.
        if (DataFiles::IsKept(file, Application::persistentDataPath()))
            throw DriverError("'" + file +
                              "' is a file the game keeps in its data directory; a screenshot goes elsewhere");
        renderer.ScreenPhoto(*picture);
        const RgbImage& image = *picture;
        std::string error;
        if (!Png::Write(file, image, &error)) throw DriverError("cannot write '" + file + "': " + error);
        return nlohmann::json{{"file", file}, {"width", image.width}, {"height", image.height}};
    });
    driver.AddCommand("layout", [](const nlohmann::json&) { return LayoutAnswer(); });
    // Window events as the window would send them, taken in at the end of the next frame.
    driver.AddCommand("input", [&renderer](const nlohmann::json& c) {
        const nlohmann::json& events = Driver::Arg(c, "events");
        if (!events.is_array()) throw DriverError("\"events\" must be a list of event lines");
        // All events are checked before the first is queued, so a bad third event means that the
        // first two are not queued either. The string test comes first because get would throw the
        // JSON library's own error on another type.
        for (const nlohmann::json& e : events)
            if (!e.is_string() || !InputEvent::Valid(e.get<std::string>()))
                throw DriverError("not a window event: " + e.dump());
        for (const nlohmann::json& e : events) renderer.QueueInput(e.get<std::string>());
        return nlohmann::json{{"queued", events.size()}};
    });
}

} // namespace wt
