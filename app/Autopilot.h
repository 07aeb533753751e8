#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "AutopilotLook.h"
#include "AutopilotOverlays.h"
#include "LiveScan.h"
#include "MenuAutopilot.h"
#include "PlayerBot.h"

namespace wt {

class AutopilotRoute;
class GameManager;
class GameObject;
class JeepController;
class NativeAndroidRateDialogListener;
class RunStats;
class UIManager;
class VehicleController;

// Plays the chosen levels as a player would, through the game's own controls: it
// presses the start-engine button when it shows, drives the level's authored route
// with a steering and speed controller while the jeep is the player's to drive,
// switches to 4x at the hint, presses redo when the jeep is stuck or upside down, and
// goes back to the menu from the level-complete screen. It writes the same drive axes
// the keyboard does, once a frame after the frame has run. It can take over from
// wherever a player left the game: it closes what covers the game, and a level run it
// did not see begin, or not the next one it is to play, it leaves for the menu.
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

    enum class WhenDone { Quit, KeepRunning };

    // stories: how many times it plays the levels, back in the menu each time. With a
    // player, the levels are driven by it, from the screen and the keys, instead of the route.
    Autopilot(Levels levels, const RunStats& stats, int stories = 1, WhenDone whenDone = WhenDone::Quit,
              std::unique_ptr<PlayerBot> player = nullptr);

    // Call once, before the first frame or between frames of a run under way: the game
    // as it stands is taken over.
    void Begin();
    void EndFrame() override;

    bool done() const { return done_; }
    const std::string& failure() const { return failure_; }

private:
    void PlayLevel(UIManager& ui);
    // Back to the menu through the level's own controls.
    void LeaveLevel(UIManager& ui);
    void PlayFrontEnd();
    int NextLevel() const;
    void Drive(JeepController& jeep, VehicleController& vehicle);
    void WatchForStuck(UIManager& ui, VehicleController& vehicle, GameObject& jeep);
    // Answers a rate dialog over the level-complete screen with "later"; false when none shows.
    bool AnswerRateDialog();
    void PressOnce(Button* control);
    void Finish(std::string failure = {});
    // Nothing pressed, no axis held.
    void HandsOff();
    void NoteCompleted(int completed);
    // Back in the menu with a story played and more to go: the levels once more.
    void NextStory();
    AutopilotRoute* Route();
    std::size_t Locate(const std::vector<Vector3>& route, float x, float z, bool anywhere) const;

    MenuAutopilot menu_; // splash, menu, mode selection, cutscene and level selection
    AutopilotOverlays overlays_;
    AutopilotLook look_; // on the way out of a level
    Levels levels_;
    const RunStats& stats_;
    WhenDone whenDone_;
    bool done_ = false;
    std::string failure_;
    int completedSeen_ = 0;
    int storyStart_ = 0; // levels completed before the story being played
    int storiesLeft_ = 1;
    double finishAt_ = -1;
    double levelStartTime_ = 0;
    Ref<GameManager> levelSeen_; // the level's manager, to notice a new run
    Ref<GameManager> takenOver_; // the run under way when it took over
    bool leaving_ = false;       // the run being played is left for the menu
    Ref<AutopilotRoute> route_;
    std::size_t progress_ = 0;
    bool switchedTo4x_ = false;
    double slowSince_ = -1;
    double tippedSince_ = -1;
    double lastReset_ = -100;
    float lastX_ = 0, lastZ_ = 0;
    AutopilotLook rateLook_;
    LiveScan<NativeAndroidRateDialogListener> rateDialog_;
    AutopilotLook pressLook_; // the level's own controls
    std::unique_ptr<PlayerBot> player_;
    int resetsAtLevelStart_ = 0;
    std::chrono::steady_clock::time_point wallAtLevelStart_;
};

} // namespace wt
