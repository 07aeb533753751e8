#pragma once

#include "GlanceHistory.h"
#include "WheelFeel.h"

namespace wt {

// How a new player drives from the screen alone: on a curve toward the guide arrow's
// target (a far target a gentle bend, a near one a sharp turn, the arrow's swing
// telling whether the turn is too much or too little), with the throttle held on the
// straights and eased off where the arrow swings. Slowing hard with the target off to
// a side, it veers off the bank it is climbing; 4x when the tip asks for it or a climb
// stalls it in 2x; stalled in 4x, it backs out and goes round, farther round each try;
// the REDO control when no metre is gained for a long while. It decides from what it
// saw a reaction time ago.
class PlayerDriving {
public:
    static constexpr double kReaction = 0.25;     // seconds from seeing to pressing
    static constexpr double kJudge = 0.25;        // how far back it compares the arrow to see it move
    static constexpr float kFullLockBeyond = 100; // degrees of arrow it turns round at full lock for
    // A driver's feel for the jeep: how far apart its axles are, how sharp it turns at
    // full lock when slow, and from what speed the lock feels half of that.
    static constexpr float kWheelBase = 2.7f, kLockDegrees = 35, kHalfLockKmh = 25;
    static constexpr float kSwingGain = 0.012f; // share of lock per degree a second the arrow swings off its curve
    static constexpr float kNearest = 10;       // metres: nearer targets are steered for as if this far
    static constexpr float kCruiseKmh = 30, kTurnKmh = 10, kTurnAroundKmh = 10;
    static constexpr float kApproachMetres = 25, kApproachKmh = 24; // the last stretch to a target
    static constexpr float kFacingAwayAt = 110;                     // degrees of arrow it slows right down for
    static constexpr float kStallKmh = 2;
    static constexpr double kStallSeconds = 2.5, kBackUpSeconds = 1.6;
    // Going round what it could not climb: away from the target until this much farther
    // (or for so long), then round it with the target abeam, a while longer each try.
    static constexpr float kRetreatMetres = 20;
    static constexpr double kRetreatSeconds = 6, kRoundSeconds = 4;
    static constexpr int kRoundSide = 1;           // the target kept on the right: round it the same way each try
    static constexpr double kHopelessSeconds = 25; // without a metre gained: REDO
    static constexpr float kGainMetres = 3;
    static constexpr double kAsk4xSeconds = 2;
    // Slowing this fast (km/h a second) with the throttle held, the target off to a side:
    // the jeep is climbing the bank on the inside of a bend, and veers away for a moment.
    static constexpr float kBankSlowing = 4, kBankSide = 15, kBankBelowKmh = 33;
    static constexpr double kVeerSeconds = 0.8;

    struct Keys {
        int steer = 0;        // -1 Left, 1 Right
        int pedal = 0;        // 1 Up, -1 Down
        bool shift4x = false; // Tab
        bool redo = false;    // R
    };

    // A new run of a level or a reset jeep: nothing seen before counts.
    void Restart(double now);
    // What to hold and press now.
    Keys Step(const GlanceHistory& history, double now);

private:
    Keys Decide(const GlanceHistory& history, double now);
    // How fast the arrow turns (degrees a second, right positive); 0 across a new target.
    static float Swing(const ScreenGlance& seen, const ScreenGlance* before);
    // The share of lock (-1..1) that takes the jeep on a curve to the target.
    static float Wheel(const ScreenGlance& seen, float bearing, float swing);
    int Pedal(const ScreenGlance& seen, float bearing) const;
    bool Stalled(const ScreenGlance& seen, double now);
    bool Hopeless(const ScreenGlance& seen, double now);
    bool Ask4x(double now);
    // Where it keeps the target while going round (degrees off the arrow), 0 when not.
    float Detour(const ScreenGlance& seen, double now);
    bool OnTheBank(const ScreenGlance& seen, const ScreenGlance* before, float bearing, double now) const;
    // Stalled in 4x: back out, then away and round the target.
    void StartWayRound(const ScreenGlance& seen, float target, double now);

    double upSince_ = -1;       // since when Up is held with the jeep still
    double throttleSince_ = -1; // since when Up is held
    double veerUntil_ = -1;
    int veerSteer_ = 0;
    WheelFeel wheel_;
    int steerHeld_ = 0;
    double lastStep_ = -1;
    double backUpUntil_ = -1; // backing out of where it sits
    int backUpSteer_ = 0;
    bool backwards_ = false; // moving backwards since it backed out
    double retreatUntil_ = -1, roundUntil_ = -1;
    float retreatTo_ = 0; // the distance it backs away to
    int tries_ = 0;       // ways round tried for this target
    double asked4xAt_ = -100;
    float bestDistance_ = -1; // nearest it came to the target on the screen
    double gainedAt_ = 0;     // when it last came nearer
};

} // namespace wt
