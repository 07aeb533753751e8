#pragma once

#include <memory>

namespace wt {

class Autopilot;
class Driver;
class Engine;
class RunStats;

// The driver commands of the autopilot:
//   {"cmd":"autoplay","levels":"N|A-B"}   it takes over the game as it stands and plays
//                                         those levels (default 0-4)
//   {"cmd":"autoplay.state"}              playing, done, failure, levelsCompleted
// A driven autopilot leaves the game running when it is done. `running` is the one of
// --autoplay, or null.
void AddAutopilotCommands(Driver& driver, Engine& engine, const RunStats& stats, std::shared_ptr<Autopilot> running);

} // namespace wt
