/*
 * Checks an authored call when content is read and runs it when a control fires. Read follows the
 * chain of target, component and operation and throws a ContentError at the first broken link, so
 * a bad binding fails at load. Invoke finds the component again by name each time, because the
 * object may have changed since, and logs a ContentError from the call where Read would throw it.
 */
#include "Binding.h"

#include "Component.h"
#include "Debug.h"
#include "GameObject.h"
#include "Registry.h"

namespace wt {

void Binding::Invoke() const { Invoke(nlohmann::json()); }

void Binding::Invoke(const nlohmann::json& dynamicArg) const {
    GameObject* o = target.get();
    Component* c = o ? o->GetComponent(component) : nullptr;
    if (!c) {
        Debug::LogWarning("Binding " + component + "." + method + ": its target is gone (destroyed, or without " +
                          component + "); bind to an object that outlives the control");
        return;
    }
    // The authored argument wins: a slider passing 0.7 to a binding authored with 1 calls with 1.
    // An object argument replaces both and travels as its path.
    nlohmann::json value = arg.is_null() ? dynamicArg : arg;
    if (objectArg) value = ObjectPath(*objectArg);
    try {
        Registry::Call(*c, method, value, nullptr);
    } catch (const ContentError& e) {
        Debug::LogError("Binding " + component + "." + method + ": " + e.what());
    }
}

void InvokeAll(const std::vector<Binding>& bindings) {
    // A call may change the list (a screen swapping its buttons): walk a copy.
    std::vector<Binding> snapshot = bindings;
    for (const Binding& b : snapshot) b.Invoke();
}

nlohmann::json FieldCodec<Binding>::Write(const Binding& b) {
    nlohmann::json j = {
        {"target", FieldCodec<Ref<GameObject>>::Write(b.target)}, {"component", b.component}, {"method", b.method}};
    if (b.objectArg)
        j["arg"] = ObjectPath(*b.objectArg);
    else if (!b.arg.is_null())
        j["arg"] = b.arg;
    return j;
}

void FieldCodec<Binding>::Read(Binding& b, const nlohmann::json& j, const RefResolver& refs) {
    if (!j.is_object() || !j.contains("target") || !j.contains("component") || !j.contains("method"))
        codec::Fail("{\"target\", \"component\", \"method\"}", j);
    // Filled on the side and moved over at the end, so a throw leaves the caller's binding as it
    // was.
    Binding out;
    FieldCodec<Ref<GameObject>>::Read(out.target, j["target"], refs);
    FieldCodec<std::string>::Read(out.component, j["component"], refs);
    FieldCodec<std::string>::Read(out.method, j["method"], refs);
    if (!out.target) throw ContentError("binding without a target");
    Component* c = out.target->GetComponent(out.component);
    if (!c) throw ContentError("'" + out.target->name() + "' has no " + out.component);
    const MethodInfo* m = Registry::FindMethod(*c, out.method);
    if (!m) throw ContentError(out.component + " has no operation '" + out.method + "'");
    // The operation's argument kind decides how arg is read, which is why the method is looked up
    // first; an object path can be resolved only here, while refs is at hand.
    if (j.contains("arg")) {
        if (m->arg == ArgKind::Object)
            FieldCodec<Ref<GameObject>>::Read(out.objectArg, j["arg"], refs);
        else
            out.arg = j["arg"];
    }
    b = std::move(out);
}

} // namespace wt
