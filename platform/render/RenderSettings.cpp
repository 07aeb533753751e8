/*
 * Describes the setting fields by name and finds the settings in force. Components join an
 * activation list when enabled and leave it when disabled, and current() takes the latest from it.
 */
#include "RenderSettings.h"

#include "ActivationList.h"

namespace wt {

void RenderSettings::Describe(TypeBuilder<RenderSettings>& t) {
    t.Field("ambientLight", &RenderSettings::ambientLight);
    t.Field("fog", &RenderSettings::fog);
    t.Field("fogColor", &RenderSettings::fogColor);
    t.Field("fogStartDistance", &RenderSettings::fogStartDistance);
    t.Field("fogEndDistance", &RenderSettings::fogEndDistance);
}

const RenderSettings& RenderSettings::current() {
    // Static, so the returned reference stays valid.
    static const RenderSettings defaults;
    const RenderSettings* s = ActivationList<RenderSettings>::Latest([](const RenderSettings&) { return true; });
    return s ? *s : defaults;
}

void RenderSettings::OnEnable() { ActivationList<RenderSettings>::Add(*this); }
void RenderSettings::OnDisable() { ActivationList<RenderSettings>::Remove(*this); }

} // namespace wt
