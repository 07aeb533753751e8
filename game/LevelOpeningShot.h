#pragma once

#include "engine/Component.h"
#include "engine/TypeBuilder.h"

namespace wt {

// A level's plain opening: one camera shot over the course, then a fade at whose
// darkest point the level starts. Active in the template; it deactivates itself.
class LevelOpeningShot : public Component {
public:
    static void Describe(TypeBuilder<LevelOpeningShot>& t);

    void CameraEnd();
    void HideStartCutScene();

    void Start() override;
    void OnDisable() override;

private:
    Sequence StartCutScene();

    bool isCameraEnd = false;
};

} // namespace wt
