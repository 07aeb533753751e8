#pragma once

#include <functional>
#include <string>

#include "AdFormat.h"
#include "AdViewPosition.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace wt {

// What the sandbox SDK puts on the screen, made of engine UI objects so that the renderer
// draws them and its pointer input presses them: the full-screen test advert (over
// everything, swallowing presses, with a countdown and a close button), the banner and
// MREC views at their positions, and the mediation debugger panel. The objects survive
// scene loads and die with the engine.
class SandboxAdScreen {
public:
    // countdownSeconds < 0: the close button is pressable at once.
    void ShowFullScreen(AdFormat format, double countdownSeconds, std::function<void()> onClose);
    void HideFullScreen();
    GameObject* fullScreen() const { return fullScreen_.get(); }

    void ShowView(AdFormat format, AdViewPosition position, float width, Color background);
    void HideView(AdFormat format);
    GameObject* view(AdFormat format) const;

    void ShowDebugger(const std::string& text);
    GameObject* debugger() const { return debugger_.get(); }

private:
    static GameObject* MakeCanvas(const std::string& name, int sortingOrder);

    Ref<GameObject> fullScreen_;
    Ref<GameObject> banner_;
    Ref<GameObject> mrec_;
    Ref<GameObject> debugger_;
};

} // namespace wt
