/*
 * Adds the commands that start an autopilot over the driver and report on it. Both handlers share
 * one slot for the latest autopilot, so the second can tell how a run begun by the first is going.
 */
#include "AutopilotCommands.h"

#include <string>

#include "Autopilot.h"
#include "RunStats.h"
#include "driver/Driver.h"
#include "driver/DriverError.h"
#include "engine/Engine.h"

namespace wt {
namespace {

using nlohmann::json;

// Throws before an autopilot is made, so a bad request changes nothing. Leaving "levels" out plays
// 0-4.
Autopilot::Levels LevelsArg(const json& c) {
    const std::string text = c.contains("levels") ? Driver::StringArg(c, "levels") : "0-4";
    std::optional<Autopilot::Levels> levels = Autopilot::ParseLevels(text);
    if (!levels) throw DriverError("\"levels\" must be N or A-B within 0-4, not \"" + text + "\"");
    return *levels;
}

} // namespace

void AddAutopilotCommands(Driver& driver, Engine& engine, const RunStats& stats, std::shared_ptr<Autopilot> running) {
    // Each handler keeps its own copy of the outer pointer; the inner one is the shared slot, so
    // replacing it in one shows in the other.
    auto current = std::make_shared<std::shared_ptr<Autopilot>>(std::move(running));
    driver.AddCommand("autoplay", [&engine, &stats, current](const json& c) {
        if (*current && !(*current)->done()) throw DriverError("the autopilot is already playing");
        const Autopilot::Levels levels = LevelsArg(c);
        auto autopilot = std::make_shared<Autopilot>(levels, stats, 1, Autopilot::WhenDone::KeepRunning);
        engine.AddSystem(autopilot);
        autopilot->Begin();
        *current = autopilot;
        return json{{"first", levels.first}, {"last", levels.last}};
    });
    // A finished autopilot stays in the slot, so its failure can be read until the next autoplay.
    driver.AddCommand("autoplay.state", [&stats, current](const json&) {
        const Autopilot* a = current->get();
        return json{{"playing", a && !a->done()},
                    {"done", a && a->done()},
                    {"failure", a ? a->failure() : ""},
                    {"levelsCompleted", stats.levelsCompleted()}};
    });
}

} // namespace wt
