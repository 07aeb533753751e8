// The yardstick of the frame-cost figures: level 1's world in plain Bullet (RawLevelWorld),
// the jeep driving the level's autopilot route there and back, each 1/60 s step timed on
// its own. Prints the median and the 99th percentile of one step: the medians over several
// rounds, each from a fresh world, as the story's figures are medians over several runs
// (one round is a tenth of a second of work, at the mercy of whatever else the machine does).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <vector>

#include "Median.h"
#include "RawLevelWorld.h"

namespace {

constexpr int kWarmSteps = 120;       // the jeep settles on its wheels and gets going
constexpr int kTimedSteps = 3 * 3600; // three minutes of game time
constexpr int kRounds = 5;
constexpr float kThrottle = 0.6f;
constexpr float kReached = 6; // m from a route point: on to the next

// Pure pursuit along the route, turning back at either end.
class Pursuit {
public:
    explicit Pursuit(const std::vector<btVector3>& route) : route_(route) {}
    float Steer(const wt::RawLevelWorld& world) {
        if (route_.empty()) return 0;
        const btVector3& target = route_[next_];
        if (target.distance(world.jeepPosition()) < kReached) {
            if (next_ + step_ < 0 || next_ + step_ >= static_cast<int>(route_.size())) step_ = -step_;
            next_ += step_;
        }
        return world.SteerTowards(target);
    }

private:
    const std::vector<btVector3>& route_;
    int next_ = 0;
    int step_ = 1;
};

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(values.size()));
    return values[std::min(rank, values.size() - 1)];
}

struct Round {
    double median = 0;
    double p99 = 0;
    int overlapSteps = 0;
    double fastest = 0;
};

Round Drive(wt::RawLevelWorld& world) {
    Pursuit pursuit(world.route());
    for (int i = 0; i < kWarmSteps; ++i) world.Step(kThrottle, pursuit.Steer(world));
    std::vector<double> micros;
    micros.reserve(kTimedSteps);
    Round round;
    for (int i = 0; i < kTimedSteps; ++i) {
        const float steer = pursuit.Steer(world);
        const auto start = std::chrono::steady_clock::now();
        world.Step(kThrottle, steer);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        round.overlapSteps += world.overlaps() > 0 ? 1 : 0;
        round.fastest = std::max(round.fastest, static_cast<double>(world.kmh()));
    }
    round.median = wt::Median(micros);
    round.p99 = Percentile(std::move(micros), 0.99);
    return round;
}

} // namespace

int main() {
    try {
        std::vector<double> medians;
        std::vector<double> p99s;
        Round first;
        int statics = 0;
        int triggers = 0;
        for (int r = 0; r < kRounds; ++r) {
            wt::RawLevelWorld world(WT_ASSETS_DIR, 0);
            const Round round = Drive(world);
            if (r == 0) first = round;
            statics = world.staticCount();
            triggers = world.triggerCount();
            medians.push_back(round.median);
            p99s.push_back(round.p99);
        }
        std::printf("raw world: level 1, %d static colliders, %d trigger volumes, top speed %.0f km/h, %d steps inside "
                    "a volume\n",
                    statics, triggers, first.fastest, first.overlapSteps);
        std::printf("raw_bullet_step_us_median: %.2f us (median of %d rounds, %.2f-%.2f)\n", wt::Median(medians),
                    kRounds, *std::min_element(medians.begin(), medians.end()),
                    *std::max_element(medians.begin(), medians.end()));
        std::printf("raw_bullet_step_us_p99: %.2f us (median of %d rounds, %.2f-%.2f)\n", wt::Median(p99s), kRounds,
                    *std::min_element(p99s.begin(), p99s.end()), *std::max_element(p99s.begin(), p99s.end()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "raw_bullet_timing: %s\n", e.what());
        return 1;
    }
    return 0;
}
