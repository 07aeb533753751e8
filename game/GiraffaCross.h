#pragma once

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Subscription.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "motion/PathFollower.h"

namespace wt {

// Level 3's crossing: the jeep waits while the herd walks over the track and eats.
class GiraffaCross : public Component {
public:
    Ref<Animation> giraffaAnims;
    Ref<PathFollower> pathFollower;
    Ref<GameObject> endpoint;
    Ref<GameObject> giraffaCam;

    static void Describe(TypeBuilder<GiraffaCross>& t);

    void StartGirffaWalk();
    void GiraffaStop();
    void OnCameraEnd();

    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence WaitForGiraffCross();
    void Unsubscribe();

    bool isCamEnd = false;
    Subscription cameraEnd_;
    Subscription giraffaCross_;
};

} // namespace wt
