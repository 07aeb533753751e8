#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "FieldCodec.h"
#include "Ref.h"

namespace wt {

class GameObject;

// An authored call: a button click, a slider change, an animation event, a path end.
// Authored as {"target": path, "component": type, "method": name, "arg": value}.
struct Binding {
    Ref<GameObject> target;
    std::string component;
    std::string method;
    nlohmann::json arg; // as authored; object arguments are resolved at load
    Ref<GameObject> objectArg;

    // Runs the call; a target gone since load is logged and skipped.
    void Invoke() const;
    // Runs the call with the value the control passes (a slider's value) when the
    // binding has no authored argument.
    void Invoke(const nlohmann::json& dynamicArg) const;
};

void InvokeAll(const std::vector<Binding>& bindings);

template <>
struct FieldCodec<Binding> {
    static nlohmann::json Write(const Binding& b);
    static void Read(Binding& b, const nlohmann::json& j, const RefResolver& refs);
};

} // namespace wt
