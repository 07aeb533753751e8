#pragma once

#include <cstdint>
#include <vector>

#include "GuideTarget.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/Vector3.h"

namespace wt {

class JeepController;
class Scene;

// The HUD's guide: an arrow turned toward the next guide target with its distance, the
// target's objective line, and a wrong-way sign once the jeep has moved away from the
// target for a while. The arrow's z rotation is minus the bearing, so it turns clockwise
// as the target lies further to the right.
class CheckpointGuide : public Component {
public:
    Ref<GameObject> arrow;
    Ref<Text> distance;
    Ref<Text> objectiveText;
    Ref<GameObject> wrongWay;

    static constexpr float kWrongWaySeconds = 3;
    static constexpr float kMovingKmh = 5;     // slower than this counts as standing
    static constexpr float kAwayDegrees = 100; // travel this far off the target's line is away from it
    static constexpr double kRescanSeconds = 1;

    static void Describe(TypeBuilder<CheckpointGuide>& t);

    // Degrees from `heading` to the line from `from` to `to` seen from above, in (-180, 180],
    // right positive; 0 when either has no length on the ground.
    static float Bearing(Vector3 from, Vector3 heading, Vector3 to);
    // The available target of lowest order (the first found of equals), or null. A waymark
    // counts only while it leads somewhere: the story target after it is up and none
    // beyond it has been reached.
    static GuideTarget* Pick(const std::vector<Ref<GuideTarget>>& targets);

    GuideTarget* target() const { return target_.get(); }
    float bearing() const { return bearing_; }
    bool wrongWayShown() const { return awayFor_ >= kWrongWaySeconds; }

    void OnEnable() override;
    void Update() override;

private:
    void FindTargets();
    void ShowNoTarget();
    // The next target from where the jeep stands, past the waymarks it has crossed.
    GuideTarget* Next(const JeepController& jeep);
    // Whether the story target after this waymark is up and none beyond it was reached.
    static bool Leads(const GuideTarget& waymark, const std::vector<Ref<GuideTarget>>& targets);
    // The highest order of the story targets reached, or below every order.
    static int ReachedOrder(const std::vector<Ref<GuideTarget>>& targets);
    void WatchHeading(Vector3 position, Vector3 velocity);

    std::vector<Ref<GuideTarget>> targets_;
    Ref<GuideTarget> target_;
    double scannedAt_ = -1;
    const Scene* scannedScene_ = nullptr; // the scene and live revision the targets were found at
    std::uint64_t scannedRevision_ = 0;
    float bearing_ = 0;
    float awayFor_ = 0;
};

} // namespace wt
