#include "IOSRateMenuSupportManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace wt {
namespace {
void Show(const Ref<Text>& label, bool shown) {
    if (label) label->gameObject().SetActive(shown);
}
} // namespace

void IOSRateMenuSupportManager::Describe(TypeBuilder<IOSRateMenuSupportManager>& t) {
    t.Field("txt_Loading", &IOSRateMenuSupportManager::txt_Loading);
    t.Field("txt_Ok", &IOSRateMenuSupportManager::txt_Ok);
    t.Field("timer", &IOSRateMenuSupportManager::timer);
    t.Method("okButtonCLicked", &IOSRateMenuSupportManager::okButtonCLicked);
}

void IOSRateMenuSupportManager::Start() {
    Time::SetTimeScale(0);
    Show(txt_Loading, true);
    Show(txt_Ok, false);
}

void IOSRateMenuSupportManager::Update() {
    // Modal: whatever else sets the time scale meanwhile, the game behind stays frozen.
    Time::SetTimeScale(0);
    if (timer >= 0) timer -= kCountdownRate * Time::unscaledDeltaTime();
    if (timer < 0) {
        Show(txt_Loading, false);
        Show(txt_Ok, true);
    }
}

void IOSRateMenuSupportManager::okButtonCLicked() {
    // The panel lives until the end of the frame: its Update must not freeze the game again.
    SetEnabled(false);
    Time::SetTimeScale(1);
    Destroy(&gameObject());
}

} // namespace wt
