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
    upSince_ = backUpUntil_ = -1;
    backUpSteer_ = 0;
    bestDistance_ = -1;
    gainedAt_ = now;
}

float PlayerDriving::PredictedBearing(const ScreenGlance& seen, const ScreenGlance* before) const {
    // The arrow keeps swinging as it did: where it points by now. A new target (the
    // distance jumps up) is not a swing.
    if (!before || !before->guide || seen.time <= before->time || seen.distance > before->distance + 15)
        return seen.bearing;
    const double rate = Wrap(seen.bearing - before->bearing) / (seen.time - before->time);
    return Wrap(static_cast<float>(seen.bearing + rate * kReaction));
}

int PlayerDriving::Steer(float bearing, double now) const {
    const float size = std::fabs(bearing);
    if (size < kDeadBand) return 0;
    // Taps for small turns, longer holds for bigger ones, the key down all along for sharp ones.
    const double share = std::min(1.0f, size / kFullSteerAt);
    const double phase = std::fmod(now, kPulse) / kPulse;
    return phase < share ? Sign(bearing) : 0;
}

int PlayerDriving::Pedal(const ScreenGlance& seen, float bearing) const {
    const float turn = std::fabs(bearing);
    float target = kCruiseKmh;
    if (seen.wrongWay || turn > kTurnAroundAt)
        target = kTurnAroundKmh;
    else if (turn > 10)
        target = kCruiseKmh - (kCruiseKmh - kTurnKmh) * std::min(1.0f, (turn - 10) / 50);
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
        bestDistance_ = seen.distance;
        gainedAt_ = now;
        return false;
    }
    if (now - gainedAt_ < kHopelessSeconds) return false;
    gainedAt_ = now; // one press, then a while to see it work
    bestDistance_ = -1;
    return true;
}

bool PlayerDriving::Ask4x(double now) {
    // Tab toggles: once, then a while for the change to show before another press.
    if (now - asked4xAt_ < kAsk4xSeconds) return false;
    asked4xAt_ = now;
    return true;
}

PlayerDriving::Keys PlayerDriving::Step(const GlanceHistory& history, double now) {
    Keys keys;
    const ScreenGlance* seen = history.At(now - kReaction);
    if (!seen || !seen->hud || !seen->guide) {
        upSince_ = -1;
        gainedAt_ = now;
        return keys; // nowhere to go that it can see
    }
    if (seen->tip && !seen->fourWheel) keys.shift4x = Ask4x(now);

    const float bearing = PredictedBearing(*seen, history.At(now - kReaction - kJudge));
    if (now < backUpUntil_) {
        keys.pedal = -1;
        keys.steer = backUpSteer_;
        return keys;
    }
    keys.steer = Steer(bearing, now);
    keys.pedal = Pedal(*seen, bearing);
    if (keys.pedal <= 0) upSince_ = -1;
    if (keys.pedal > 0 && Stalled(*seen, now)) {
        upSince_ = -1;
        if (!seen->fourWheel) {
            keys.shift4x = Ask4x(now); // a climb it cannot take in 2x
        } else {
            // Back out with the wheel the other way, so that the nose comes round toward the arrow.
            backUpUntil_ = now + kBackUpSeconds;
            backUpSteer_ = -Sign(bearing);
        }
    }
    keys.redo = Hopeless(*seen, now);
    return keys;
}

} // namespace wt
