#pragma once

#include <cstdint>
#include <ostream>

#include "engine/EngineSystem.h"
#include "engine/Ref.h"

namespace wt {

class GameObject;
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
    // The level-complete screen's component, looked up again when the screen object or the live
    // objects change.
    const GameObject* screenObject_ = nullptr;
    std::uint64_t screenAt_ = 0;
    Ref<LevelComplete> screen_;
};

} // namespace wt
