#include "PlayerDriving.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

float Wrap(float degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees <= -180) degrees += 360;
    return degrees;
}

int Sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

} // namespace

void PlayerDriving::Restart(double now) {
    upSince_ = backUpUntil_ = throttleSince_ = veerUntil_ = retreatUntil_ = roundUntil_ = lastStep_ = -1;
    steerHeld_ = tries_ = 0;
    backwards_ = false;
    wheel_.Centre();
    backUpSteer_ = 0;
    bestDistance_ = -1;
    gainedAt_ = now;
}

float PlayerDriving::Swing(const ScreenGlance& seen, const ScreenGlance* before) {
    // A new target (the distance jumps up) is not a swing.
    if (!before || !before->guide || seen.time <= before->time || seen.distance > before->distance + 15) return 0;
    return static_cast<float>(Wrap(seen.bearing - before->bearing) / (seen.time - before->time));
}

float PlayerDriving::Wheel(const ScreenGlance& seen, float bearing, float swing) {
    constexpr float kRadians = 3.14159265f / 180;
    const float mps = std::max(0.0f, seen.speed) / 3.6f;
    const float metres = std::max(kNearest, seen.distance);
    // The arc through the target that leaves along the jeep's heading: a far target
    // takes a gentle bend, as a road does, rather than a sharp turn and a straight line.
    // A target behind is steered for as one abeam: the widest curve that still turns toward it.
    const float sine = std::fabs(bearing) > 90 ? static_cast<float>(Sign(bearing)) : std::sin(bearing * kRadians);
    const float curvature = 2 * sine / metres;
    const float r = seen.speed / kHalfLockKmh;
    const float lock = kLockDegrees / (1 + r * r);
    float wheel = std::atan(kWheelBase * curvature) / kRadians / lock;
    // On that arc the arrow swings toward the middle at v sin(b) / d: a slower swing
    // needs more wheel, a faster one less.
    const float expected = -mps * sine / metres / kRadians;
    wheel += kSwingGain * (swing - expected);
    if (std::fabs(bearing) > kFullLockBeyond)
        wheel = static_cast<float>(Sign(bearing)); // facing away: round at full lock
    return std::clamp(wheel, -1.0f, 1.0f);
}

int PlayerDriving::Pedal(const ScreenGlance& seen, float bearing) const {
    const float turn = std::fabs(bearing);
    float target = kCruiseKmh;
    if (seen.wrongWay || turn > kFacingAwayAt)
        target = kTurnAroundKmh;
    else if (turn > 10)
        target = kCruiseKmh - (kCruiseKmh - kTurnKmh) * std::min(1.0f, (turn - 10) / 50);
    // Through the gate, not past it, when it lies off to a side.
    if (seen.distance >= 0 && seen.distance < kApproachMetres && turn > 10) target = std::min(target, kApproachKmh);
    if (seen.speed < 0 || seen.speed < target - 2) return 1;
    if (seen.speed > target + 8) return -1; // brake before the bend
    return 0;
}

bool PlayerDriving::Stalled(const ScreenGlance& seen, double now) {
    if (seen.speed < 0 || seen.speed >= kStallKmh) {
        upSince_ = -1;
        return false;
    }
    if (upSince_ < 0) upSince_ = now;
    return now - upSince_ >= kStallSeconds;
}

bool PlayerDriving::Hopeless(const ScreenGlance& seen, double now) {
    if (seen.distance < 0) return false;
    if (bestDistance_ < 0 || seen.distance < bestDistance_ - kGainMetres || seen.distance > bestDistance_ + 15) {
        if (bestDistance_ >= 0 && seen.distance > bestDistance_ + 15)
            tries_ = 0; // a new target, or back at a checkpoint
        bestDistance_ = seen.distance;
        gainedAt_ = now;
        return false;
    }
    if (now - gainedAt_ < kHopelessSeconds) return false;
    gainedAt_ = now; // one press, then a while to see it work
    bestDistance_ = -1;
    tries_ = 0; // back at a checkpoint: the ways round start over
    return true;
}

bool PlayerDriving::OnTheBank(const ScreenGlance& seen, const ScreenGlance* before, float bearing, double now) const {
    if (!before || seen.speed < 0 || before->speed < 0 || seen.time <= before->time) return false;
    // The throttle was down through what it compares.
    if (throttleSince_ < 0 || throttleSince_ > before->time) return false;
    const double slowing = (before->speed - seen.speed) / (seen.time - before->time);
    // Near the target, slowing at speed is the run up to the gate, not a bank.
    const bool nearGate = seen.distance < kApproachMetres && seen.speed > kApproachKmh / 2;
    return slowing > kBankSlowing && std::fabs(bearing) > kBankSide && seen.speed < kBankBelowKmh && !nearGate &&
           now >= veerUntil_;
}

float PlayerDriving::Detour(const ScreenGlance& seen, double now) {
    const float side = static_cast<float>(kRoundSide);
    if (retreatUntil_ < 0) return now < roundUntil_ ? side * 90 : 0;
    if (now < retreatUntil_ && seen.distance < retreatTo_) return side * 180;
    retreatUntil_ = -1; // far enough: round it now
    roundUntil_ = now + kRoundSeconds * tries_;
    return side * 90;
}

void PlayerDriving::StartWayRound(const ScreenGlance& seen, float target, double now) {
    // The wheel to the target's side while backing, so that the nose swings away from
    // it; farther round each try, until a way up is found.
    ++tries_;
    backUpUntil_ = now + kBackUpSeconds;
    backUpSteer_ = Sign(target) == 0 ? kRoundSide : Sign(target);
    retreatUntil_ = backUpUntil_ + kRetreatSeconds;
    retreatTo_ = seen.distance + kRetreatMetres;
    roundUntil_ = -1;
}

bool PlayerDriving::Ask4x(double now) {
    // Tab toggles: once, then a while for the change to show before another press.
    if (now - asked4xAt_ < kAsk4xSeconds) return false;
    asked4xAt_ = now;
    return true;
}

PlayerDriving::Keys PlayerDriving::Step(const GlanceHistory& history, double now) {
    Keys keys = Decide(history, now);
    wheel_.Step(steerHeld_, lastStep_ < 0 ? 0 : now - lastStep_);
    steerHeld_ = keys.steer;
    lastStep_ = now;
    return keys;
}

PlayerDriving::Keys PlayerDriving::Decide(const GlanceHistory& history, double now) {
    Keys keys;
    const ScreenGlance* seen = history.At(now - kReaction);
    if (!seen || !seen->hud || !seen->guide) {
        upSince_ = throttleSince_ = -1;
        gainedAt_ = now;
        return keys; // nowhere to go that it can see
    }
    if (seen->tip && !seen->fourWheel) keys.shift4x = Ask4x(now);

    // Where the arrow points by now, had it gone on swinging as it did.
    const ScreenGlance* before = history.At(now - kReaction - kJudge);
    const float swing = Swing(*seen, before);
    const float target = Wrap(seen->bearing + swing * static_cast<float>(kReaction));
    // Going round what it could not climb: the target kept off to one side for a while.
    const float bearing = Wrap(target - Detour(*seen, now));
    if (now < backUpUntil_) {
        backwards_ = true;
        throttleSince_ = -1;
        keys.pedal = -1;
        keys.steer = backUpSteer_;
        return keys;
    }
    if (OnTheBank(*seen, before, bearing, now)) {
        veerUntil_ = now + kVeerSeconds;
        veerSteer_ = -Sign(bearing);
    }
    keys.steer = now < veerUntil_ ? veerSteer_ : wheel_.KeyFor(Wheel(*seen, bearing, swing));
    // Still rolling back from backing out: the speedometer shows no sign, but the driver
    // knows, and Up is the brake now.
    if (seen->speed >= 0 && seen->speed < kStallKmh) backwards_ = false;
    keys.pedal = backwards_ ? 1 : Pedal(*seen, bearing);
    if (keys.pedal <= 0)
        throttleSince_ = upSince_ = -1;
    else if (throttleSince_ < 0)
        throttleSince_ = now;
    if (keys.pedal > 0 && Stalled(*seen, now)) {
        upSince_ = -1;
        if (!seen->fourWheel) {
            keys.shift4x = Ask4x(now); // a climb it cannot take in 2x
        } else {
            StartWayRound(*seen, target, now);
        }
    }
    keys.redo = Hopeless(*seen, now);
    return keys;
}

} // namespace wt
