#include "RotateFans.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace wt {

void RotateFans::Describe(TypeBuilder<RotateFans>& t) {
    t.Field("rotationSpeed", &RotateFans::rotationSpeed);
    t.Field("rotationAxis", &RotateFans::rotationAxis);
}

void RotateFans::Update() {
    const float degrees = rotationSpeed * Time::deltaTime();
    switch (rotationAxis) {
    case RotationAxis::X: transform().Rotate({degrees, 0, 0}); break;
    case RotationAxis::y: transform().Rotate({0, degrees, 0}); break;
    case RotationAxis::Z: transform().Rotate({0, 0, degrees}); break;
    }
}

} // namespace wt
