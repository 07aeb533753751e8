#pragma once

#include <ostream>

#include "engine/EngineSystem.h"

namespace wt {

class LevelComplete;

// Watches the run as a spectator would: a level counts as completed when its
// level-complete buttons appear (the coins are paid then), a reset when the jeep's
// forced reset begins. Prints the end-of-run summary.
class RunStats : public EngineSystem {
public:
    void EndFrame() override;

    int levelsCompleted() const { return levelsCompleted_; }
    int resets() const { return resets_; }

    // "key: value" lines.
    void Print(std::ostream& out, double wallSeconds) const;

private:
    void WatchLevelComplete();
    void WatchResets();
    // The sandbox's full-screen shows and the placement service's paced requests.
    static void PrintAdverts(std::ostream& out);

    int levelsCompleted_ = 0;
    int resets_ = 0;
    bool buttonsShown_ = false;
    bool resetPending_ = false;
};

} // namespace wt
