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
    case RotationAxis::X: transform().Rotate(Vector3::right(), degrees); break;
    case RotationAxis::y: transform().Rotate(Vector3::up(), degrees); break;
    case RotationAxis::Z: transform().Rotate(Vector3::forward(), degrees); break;
    }
}

} // namespace wt
