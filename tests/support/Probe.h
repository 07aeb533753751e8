#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeBuilder.h"

namespace wt {

// A component that writes every step it receives into one shared trace as
// "<object>.<Step>", and runs a test's own behaviour for any step.
class Probe : public Component {
public:
    using Hook = std::function<void(Probe&)>;

    static std::vector<std::string>& trace();
    static void ClearTrace() { trace().clear(); }
    // The trace without the per-frame steps (Update, LateUpdate).
    static std::vector<std::string> Transitions();
    // Hooks capture a test's locals: the engine's teardown after the test body must not run them.
    static void ArmHooks(bool armed);

    int Count(std::string_view step) const;

    Hook onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;
    std::string label; // names the trace lines instead of the object's name

    // Scene files name it "Probe" once a test registers it.
    static void Describe(TypeBuilder<Probe>& t) { t.Field("label", &Probe::label); }

    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void Start() override { Record("Start", onStart); }
    void Update() override { Record("Update", onUpdate); }
    void LateUpdate() override { Record("LateUpdate", onLateUpdate); }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }

private:
    void Record(const char* step, const Hook& hook);
    std::vector<std::string> steps_;
};

} // namespace wt
