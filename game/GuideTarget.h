#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/TypeBuilder.h"
#include "engine/Vector3.h"

namespace wt {

class Collider;

// Something the story needs the jeep to drive through: a checkpoint gate, an encounter's
// trigger, the drop-off or the finish. Of the targets that are active and not yet reached,
// the one with the lowest order is where the HUD's guide points. A waymark (passWidth
// above 0) has no volume: it stands at a bend or the foot of a climb so that the arrow
// follows the road between story targets, and is passed once the jeep comes near it or
// crosses the line through it across the road.
class GuideTarget : public Component {
public:
    int order = 0;
    std::string objective; // the line the HUD shows while this is the target
    // A story volume that nothing hides after its story ran: it hides itself the frame after
    // the jeep went through, so driving back through it (after a reset to an earlier
    // checkpoint) cannot stop the jeep for a story that is over.
    bool hideWhenReached = false;
    // A waymark's reach across the road (metres, centred on it; its forward is the road's way).
    float passWidth = 0;

    // Raised when the player's jeep enters a target, before the jeep's own trigger dispatch.
    static inline Event<GuideTarget&> onReached;

    static void Describe(TypeBuilder<GuideTarget>& t);

    bool reached() const { return reached_; }
    bool isGate() const;
    bool isWaymark() const { return passWidth > 0; }
    static constexpr float kPassNear = 8; // metres: a waymark this near counts as passed
    // A waymark the jeep at `position` has crossed the line of, or come near.
    bool PassedBy(Vector3 position) const;
    // A waymark passed, or skipped as the guide moved beyond it.
    void Pass();
    // A waymark to pass again: the jeep was put back before it.
    void Rearm() { reached_ = false; }
    // Active, enabled and not yet reached.
    bool available() const;

    void OnTriggerEnter(Collider& other) override;
    void Update() override;

private:
    bool reached_ = false;
};

} // namespace wt
