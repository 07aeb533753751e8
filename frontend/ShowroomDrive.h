#pragma once

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"
#include "engine/TypeBuilder.h"
#include "engine/Vector3.h"

namespace wt {

// The showroom model's animation states: the drive-in timeline plays on every
// activation, the drive-out timeline once the animator's "Out" turns true. The model
// slides from `inFrom` to its place and on to `outTo` as they play.
class ShowroomDrive : public Component {
public:
    Ref<Animator> animator;
    Ref<Timeline> driveIn;
    Ref<Timeline> driveOut;
    Vector3 inFrom;
    Vector3 outTo;

    static void Describe(TypeBuilder<ShowroomDrive>& t);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    static float Share(const Timeline& t);

    Vector3 place_;
    bool out_ = false;
};

} // namespace wt
