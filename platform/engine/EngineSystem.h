#pragma once

namespace wt {

// A subsystem that the frame loop drives (physics, rendering, sound).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void FixedStep(double /*dt*/) {}
    virtual void AfterFixedSteps(double /*alpha*/) {} // interpolation between steps
    virtual void Render() {}
    virtual void EndFrame() {}
};

} // namespace wt
