#pragma once

#include "GlanceHistory.h"

namespace wt {

// How a new player drives from the screen alone: toward the guide arrow, with the
// throttle held on the straights and eased off where the arrow swings; backing out
// when the jeep sits still with the throttle held, 4x when a climb stalls it or the
// tip asks for it, and the REDO control when no metre is gained for a long while.
// It decides from what it saw a reaction time ago.
class PlayerDriving {
public:
    static constexpr double kReaction = 0.25;  // seconds from seeing to pressing
    static constexpr double kJudge = 0.25;     // how far back it compares the arrow to see it move
    static constexpr float kDeadBand = 3;      // degrees of arrow it lets be
    static constexpr float kFullSteerAt = 25;  // degrees of arrow it steers hard for
    static constexpr double kPulse = 0.2;      // seconds of a steering tap's cycle
    static constexpr float kCruiseKmh = 38, kTurnKmh = 14, kTurnAroundKmh = 10;
    static constexpr float kTurnAroundAt = 110; // degrees of arrow that mean the jeep faces away
    static constexpr float kStallKmh = 2;
    static constexpr double kStallSeconds = 2.5, kBackUpSeconds = 1.6;
    static constexpr double kHopelessSeconds = 25; // without a metre gained: REDO
    static constexpr float kGainMetres = 3;
    static constexpr double kAsk4xSeconds = 2;

    struct Keys {
        int steer = 0;  // -1 Left, 1 Right
        int pedal = 0;  // 1 Up, -1 Down
        bool shift4x = false; // Tab
        bool redo = false;    // R
    };

    // A new run of a level or a reset jeep: nothing seen before counts.
    void Restart(double now);
    // What to hold and press now.
    Keys Step(const GlanceHistory& history, double now);

private:
    float PredictedBearing(const ScreenGlance& seen, const ScreenGlance* before) const;
    int Steer(float bearing, double now) const;
    int Pedal(const ScreenGlance& seen, float bearing) const;
    bool Stalled(const ScreenGlance& seen, double now);
    bool Hopeless(const ScreenGlance& seen, double now);
    bool Ask4x(double now);

    double upSince_ = -1;     // since when Up is held with the jeep still
    double backUpUntil_ = -1; // backing out of where it sits
    int backUpSteer_ = 0;
    double asked4xAt_ = -100;
    float bestDistance_ = -1; // nearest it came to the target on the screen
    double gainedAt_ = 0;     // when it last came nearer
};

} // namespace wt
