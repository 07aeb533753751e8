/*
 * Builds the menu scene as JSON text, for tests to load directly or parse and extend. Screens,
 * level buttons and jeep models are generated in loops that also collect their paths. The
 * MenuManager component at the end then refers to all of them by those paths. A renamed or moved
 * object therefore needs the same change in its reference, and in the tests that look it up.
 */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace wt {

// A small menu as the menu scene authors it: nine screens, a cash label on two of them,
// three level buttons with lock icons and a garage of three jeeps whose models drive in
// for 0.5 s (then JeepStopIn) and out for 0.3 s (then HideJeep).
inline std::string MenuContent(bool showAdScreen = false) {
    using nlohmann::json;
    json screens = json::array(), screenRefs = json::array(), levels = json::array(), levelRefs = json::array();
    for (int i = 0; i < 9; ++i) {
        // Only S0 starts active, so a test that finds another screen open knows the menu switched
        // to it.
        json screen = {{"name", "S" + std::to_string(i)}, {"active", i == 0}};
        if (i == 0 || i == 4) screen["children"] = {{{"name", "Cash"}, {"components", {{{"type", "Text"}}}}}};
        screens.push_back(screen);
        screenRefs.push_back("Menu/S" + std::to_string(i));
    }
    for (int i = 0; i < 3; ++i) {
        // Brace depth matters here: a list of pairs with string keys becomes an object, and one
        // more pair of braces around it makes an array of one, which is what components and
        // children need.
        levels.push_back({{"name", "L" + std::to_string(i)},
                          {"components", {{{"type", "Button"}}}},
                          {"children", {{{"name", "Lock"}}}}});
        levelRefs.push_back("Menu/L" + std::to_string(i));
    }
    json models = json::array(), cars = json::array();
    // The first jeep is free. The others cost coins or three videos, which gives the tests one
    // owned jeep and two locked ones.
    const int prices[] = {0, 1000, 3000};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Jeep" + std::to_string(i), path = "Menu/Garage/" + name;
        // Each model's clip events target the JeepSelectionAnim on that same model, so path is
        // captured for every jeep separately.
        auto call = [&](const char* method) {
            return json{{"target", path}, {"component", "JeepSelectionAnim"}, {"method", method}};
        };
        // Drives in for 0.5 s on every activation, out for 0.3 s once "Out" is set.
        auto drive = [&](const char* clip, float length, float to, const char* end) {
            // The model travels nine units along x and ends at to: DriveIn goes from -9 to 0,
            // DriveOut from 0 to 9. The end event sits exactly at the clip's length, so it fires
            // when the movement is finished.
            return json{{"name", clip},
                        {"length", length},
                        {"tracks",
                         {{{"path", ""},
                           {"property", "position"},
                           {"keys", {{{"t", 0}, {"v", {to - 9, 0, 0}}}, {{"t", length}, {"v", {to, 0, 0}}}}}}}},
                        {"events", {{{"time", length}, {"call", call(end)}}}}};
        };
        // Mode 0 serves the change from In to Out, when Out is set, and mode 1 the way back. A
        // blend of 0 switches at once, which keeps the clip times exact.
        auto onOut = [](int mode) {
            return json{{"conditions", {{{"parameter", "Out"}, {"mode", mode}}}}, {"blend", 0}};
        };
        json toOut = onOut(0), toIn = onOut(1);
        toOut.update({{"from", "In"}, {"to", "Out"}});
        toIn.update({{"from", "Out"}, {"to", "In"}});
        json animator = {{"type", "Animator"},
                         {"parameters", {{{"name", "Out"}}}},
                         {"clips", {drive("DriveIn", 0.5f, 0, "JeepStopIn"), drive("DriveOut", 0.3f, 9, "HideJeep")}},
                         {"states", {{{"name", "In"}, {"clip", "DriveIn"}}, {{"name", "Out"}, {"clip", "DriveOut"}}}},
                         {"transitions", {toOut, toIn}}};
        // Only the first model starts active. Its animator reference is its own path, since both
        // components sit on the same object.
        models.push_back({{"name", name},
                          {"active", i == 0},
                          {"components", {animator, {{"type", "JeepSelectionAnim"}, {"animator", path}}}}});
        // Speed differs per jeep, 0.2, 0.4 and 0.6, while the other three values are shared. A
        // test can therefore tell by the speed bar which jeep is displayed.
        cars.push_back({{"carName", "Jeep " + std::to_string(i)},
                        {"carPrice", prices[i]},
                        {"videoPrice", 3},
                        {"carModel", path},
                        {"carProperties",
                         {{{"speed", 0.2 * (i + 1)}, {"acceleration", 0.5}, {"handling", 0.6}, {"brake", 0.7}}}}});
    }
    // The four bars start empty, so a filled one shows that the garage has applied a jeep's
    // values.
    json bar = {{{"type", "Image"}, {"imageType", 3}, {"fillAmount", 0}}};
    // Buy, Video, NoCash and CoinsAdded start hidden and Select starts visible. Tests that expect
    // one of the hidden four to be shown rely on this.
    json garage =
        json::array({{{"name", "Speed"}, {"components", bar}},
                     {{"name", "Accel"}, {"components", bar}},
                     {{"name", "Handling"}, {"components", bar}},
                     {{"name", "Brake"}, {"components", bar}},
                     {{"name", "Buy"}, {"active", false}},
                     {{"name", "Video"}, {"active", false}},
                     {{"name", "Select"}},
                     {{"name", "NoCash"}, {"active", false}},
                     {{"name", "CoinsAdded"}, {"active", false}},
                     {{"name", "Name"}, {"components", {{{"type", "Text"}}}}},
                     {{"name", "Price"}, {"components", {{{"type", "Text"}}}}},
                     {{"name", "VideoPrice"}, {"components", {{{"type", "Text"}}}}},
                     {{"name", "Watched"}, {"components", {{{"type", "Text"}}}}},
                     {{"name", "Earn"}, {"components", {{{"type", "Text"}}}}},
                     {{"name", "Next"},
                      {"components",
                       {{{"type", "Button"},
                         {"onClick", {{{"target", "Menu"}, {"component", "MenuManager"}, {"method", "NextCar"}}}}}}}}});
    // The models must sit under Garage, because their paths were built above as Menu/Garage/JeepN.
    for (auto& m : models) garage.push_back(m);
    json children = screens;
    for (auto& l : levels) children.push_back(l);
    children.push_back({{"name", "Garage"}, {"children", garage}});
    const std::string g = "Menu/Garage/";
    // This stays the menu's first component: tests that add references to the parsed content reach
    // it by index 0.
    json menu = {{"type", "MenuManager"},
                 {"allScreen", screenRefs},
                 {"allScreenText", {"Menu/S0/Cash", "Menu/S4/Cash"}},
                 {"earnCash", g + "Earn"},
                 {"showAdScreen", showAdScreen},
                 {"levels", levelRefs},
                 {"coinsAddedAfterVideo", g + "CoinsAdded"},
                 {"carSpeedFiller", g + "Speed"},
                 {"carAccelerationFiller", g + "Accel"},
                 {"carHandlingFiller", g + "Handling"},
                 {"carBrakeFiller", g + "Brake"},
                 {"purchaseButtn", g + "Buy"},
                 {"videoButton", g + "Video"},
                 {"carSelectedButton", g + "Select"},
                 {"carNameText", g + "Name"},
                 {"purchasePriceText", g + "Price"},
                 {"videoPriceText", g + "VideoPrice"},
                 {"totalVideoWatched_forCurrentCar", g + "Watched"},
                 {"nextJeep", g + "Next"},
                 {"noCash", g + "NoCash"},
                 {"carSelection", cars}};
    // The result is an array even with a single root, the form in which a scene's objects are
    // loaded.
    return json::array({{{"name", "Menu"}, {"components", {menu}}, {"children", children}}}).dump();
}

} // namespace wt
