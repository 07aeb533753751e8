#pragma once

#include "engine/Component.h"
#include "engine/TypeBuilder.h"

namespace wt {

// On a cutscene camera: its authored shot calls these to tell the waiting scripts.
class CutSceneCameraEvent : public Component {
public:
    static void Describe(TypeBuilder<CutSceneCameraEvent>& t);

    void OnCamera1_End();
    void EnbaleObjects();
    void TakeScreenshot();
};

} // namespace wt
