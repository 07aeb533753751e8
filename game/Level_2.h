#pragma once

#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "ParkedLevelEnd.h"

namespace wt {

// Level 2's end: three shots at the parking point, then the level-complete screen.
class Level_2 : public ParkedLevelEnd {
public:
    Ref<GameObject> levelStartCutscene;

    static void Describe(TypeBuilder<Level_2>& t);

    // Also shows the parking point.
    void AssignFinishPoint();

    void OnDisable() override;

protected:
    double FadeHold() const override { return 0.5; }
};

} // namespace wt
