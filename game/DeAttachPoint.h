#pragma once

#include "engine/Component.h"
#include "engine/Subscription.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The level 1 drop-off point where the towed jeep of the rescued girl is handed over.
// While enabled it answers the next fade's darkest point.
class DeAttachPoint : public Component {
public:
    Ref<GameObject> FinishPoint;
    Ref<GameObject> girlJeep;
    Ref<GameObject> GirlAtStaArea;
    Ref<GameObject> thankYou;
    Ref<GameObject> checkPointsAfterStayArea;

    static constexpr float kCameraDistance = 8;
    static constexpr double kThankYouSeconds = 14;
    static constexpr double kHudDelay = 1;

    static void Describe(TypeBuilder<DeAttachPoint>& t);

    void Start_DeAttachPointCutScene();

    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence DropOff();

    Subscription fadeIn_;
};

} // namespace wt
