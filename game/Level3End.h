#pragma once

#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "ParkedLevelEnd.h"

namespace wt {

// Level 3's end: three shots at the finish, then the level-complete screen.
class Level3End : public ParkedLevelEnd {
public:
    Ref<GameObject> cam1_Objects;
    Ref<GameObject> cam2_Objects;
    Ref<GameObject> cam3_Lfit1;
    Ref<GameObject> cam3_Lfit2;

    static void Describe(TypeBuilder<Level3End>& t);

    void Start() override;
    void OnDisable() override;

protected:
    void DressShot(int shot) override;
    double FadeHold() const override { return 1; }
};

} // namespace wt
