#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/EngineSystem.h"
#include "engine/Ref.h"
#include "MenuAutopilot.h"

namespace wt {

class AutopilotRoute;
class Button;
class GameObject;
class JeepController;
class RunStats;
class UIManager;
class VehicleController;

// Plays the chosen levels as a player would, through the game's own controls: it
// presses the start-engine button when it shows, drives the level's authored route
// with a steering and speed controller while the jeep is the player's to drive,
// switches to 4x at the hint, presses redo when the jeep is stuck or upside down, and
// goes back to the menu from the level-complete screen. It writes the same drive axes
// the keyboard does, once a frame after the frame has run.
class Autopilot : public EngineSystem {
public:
    struct Levels {
        int first = 0;
        int last = 4;
        int count() const { return last - first + 1; }
    };
    // "N" or "A-B" with 0 <= A <= B <= 4.
    static std::optional<Levels> ParseLevels(std::string_view text);

    static constexpr double kLevelTimeout = 900; // game seconds before a level counts as failed
    static constexpr double kFinalHold = 2;      // game seconds the last payout stays on screen

    // stories: how many times it plays the levels, back in the menu each time.
    Autopilot(Levels levels, const RunStats& stats, int stories = 1);

    // Call once before the first frame: the control mode a driving player would pick.
    void Begin();
    void EndFrame() override;

    bool done() const { return done_; }
    const std::string& failure() const { return failure_; }

private:
    void PlayLevel(UIManager& ui);
    void PlayFrontEnd();
    void Drive(JeepController& jeep, VehicleController& vehicle);
    void WatchForStuck(UIManager& ui, VehicleController& vehicle, GameObject& jeep);
    // Answers a rate dialog over the level-complete screen with "later"; false when none shows.
    bool AnswerRateDialog();
    void Finish(std::string failure = {});
    // Back in the menu with a story played and more to go: the levels once more.
    void NextStory();
    static bool Press(Button* button);
    static Button* ButtonCalling(GameObject& root, std::string_view method);
    AutopilotRoute* Route();
    std::size_t Locate(const AutopilotRoute& route, float x, float z, bool anywhere) const;

    MenuAutopilot menu_; // splash, menu, mode selection, cutscene and level selection
    Levels levels_;
    const RunStats& stats_;
    bool done_ = false;
    std::string failure_;
    int completedSeen_ = 0;
    int storyStart_ = 0;  // levels completed before the story being played
    int storiesLeft_ = 1;
    double finishAt_ = -1;
    double levelStartTime_ = 0;
    const void* levelSeen_ = nullptr; // the level's manager, to notice a new run
    Ref<AutopilotRoute> route_;
    std::size_t progress_ = 0;
    bool switchedTo4x_ = false;
    double slowSince_ = -1;
    double tippedSince_ = -1;
    double lastReset_ = -100;
    float lastX_ = 0, lastZ_ = 0;
    double rateSeenAt_ = -1; // real time the shown rate dialog was first seen
};

} // namespace wt
