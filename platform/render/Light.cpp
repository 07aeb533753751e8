/*
 * Lights enter a shared activation list when enabled and leave it when disabled, and current()
 * picks from that list.
 */
#include "Light.h"

#include "ActivationList.h"

namespace wt {

void Light::Describe(TypeBuilder<Light>& t) {
    t.Field("color", &Light::color);
    t.Field("intensity", &Light::intensity);
}

Light* Light::current() {
    // The filter accepts every listed light.
    return ActivationList<Light>::Latest([](const Light&) { return true; });
}

void Light::OnEnable() { ActivationList<Light>::Add(*this); }
void Light::OnDisable() { ActivationList<Light>::Remove(*this); }

} // namespace wt
