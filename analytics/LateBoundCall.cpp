/*
 * Finds a component and its method by name on the same object at each call and runs the method
 * through the registry. Nothing is cached, so a call that found no target can succeed later.
 */
#include "LateBoundCall.h"

#include "engine/ContentError.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/RefResolver.h"

namespace wt {

void LateBoundCall::Describe(TypeBuilder<LateBoundCall>& t) {
    t.Field("component", &LateBoundCall::component);
    t.Field("method", &LateBoundCall::method);
    t.Method("Call", &LateBoundCall::Call);
}

void LateBoundCall::Call() {
    Component* target = gameObject().GetComponent(component);
    const MethodInfo* operation = target ? Registry::FindMethod(*target, method) : nullptr;
    // A method that takes an argument counts as no answer, because the call below passes none.
    if (!operation || operation->arg != ArgKind::None) {
        Debug::LogWarning(ObjectPath(gameObject()) + ": nothing answers " + component + "." + method + " yet");
        return;
    }
    try {
        Registry::Call(*target, method, nullptr, nullptr);
    } catch (const ContentError& e) {
        Debug::LogError(ObjectPath(gameObject()) + ": " + component + "." + method + ": " + e.what());
    }
}

} // namespace wt
