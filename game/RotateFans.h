#pragma once

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Spins its object about one of its own axes.
class RotateFans : public Component {
public:
    enum class RotationAxis { X = 0, y = 1, Z = 2 };

    float rotationSpeed = 100; // degrees per second
    RotationAxis rotationAxis = RotationAxis::X;

    static void Describe(TypeBuilder<RotateFans>& t);

    void Update() override;

private:
    // The last frame's turn: the same speed and frame time give the same one, every frame.
    Quaternion turn_;
    float turnDegrees_ = 0;
    RotationAxis turnAxis_ = RotationAxis::X;
};

} // namespace wt
