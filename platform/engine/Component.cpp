/*
 * Connects a component to its game object and to the current engine. Turning a component on or off
 * goes through the engine when the object is active in the hierarchy, while coroutines and delayed
 * calls go to the engine's scheduler with this component as their owner. A delayed call by name is
 * first looked up in the registry and then wrapped in a closure, so both kinds of Invoke end in
 * the same scheduler call.
 */
#include "Component.h"

#include "Debug.h"
#include "Engine.h"
#include "Registry.h"

namespace wt {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The new flag is already stored here, so a component switched while its object is inactive
    // keeps the setting, but the engine is not told of it.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed()) return;
    // Checking onEnabled_ as well keeps the engine from being told of a state the component is
    // already in.
    if (enabled && !onEnabled_)
        Engine::current().Enabled(*this);
    else if (!enabled && onEnabled_)
        Engine::current().Disabled(*this);
}

std::string Component::typeName() const { return Registry::TypeNameOf(*this); }

SequenceHandle Component::StartCoroutine(Sequence sequence) {
    // A component not yet added to an object has no gameObject_ and is refused here too, with "?"
    // for the name.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        (gameObject_ ? gameObject_->name() : std::string("?")) +
                        "' is inactive! Activate it (and its parents) first, or start the sequence from OnEnable");
        return {};
    }
    return Engine::current().scheduler().Start(*this, std::move(sequence));
}

void Component::StopCoroutine(const SequenceHandle& handle) { Engine::current().scheduler().Stop(handle); }

void Component::StopAllCoroutines() { Engine::current().scheduler().StopAll(*this); }

void Component::Invoke(std::string_view method, float delay) {
    const MethodInfo* m = Registry::FindMethod(*this, method);
    if (!m) {
        Debug::LogError("Invoke: " + typeName() + " has no operation '" + std::string(method) +
                        "'; name it with t.Method in the class's Describe");
        return;
    }
    // A delayed call has no argument to give; a bad one would throw out of the frame.
    if (m->arg != ArgKind::None) {
        Debug::LogError("Invoke: " + typeName() + "." + std::string(method) +
                        " takes an argument; delay a closure instead (Invoke(name, delay, call))");
        return;
    }
    // The name is copied because the view's text may be gone when the delay ends. The method is
    // looked up now, not at the call, so a wrong name is logged where Invoke was called.
    Invoke(std::string(method), delay, [this, m] { m->call(*this, nlohmann::json(), nullptr); });
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
    // An interval of -1 is what sets a single call apart from InvokeRepeating, which passes its
    // own interval to the same scheduler method.
    Engine::current().scheduler().Invoke(*this, std::move(name), delay, -1, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delay, float interval, std::function<void()> call) {
    Engine::current().scheduler().Invoke(*this, std::move(name), delay, interval, std::move(call));
}

void Component::CancelInvoke() { Engine::current().scheduler().CancelInvoke(*this, {}); }

void Component::CancelInvoke(std::string_view name) { Engine::current().scheduler().CancelInvoke(*this, name); }

bool Component::IsInvoking(std::string_view name) const {
    return Engine::current().scheduler().IsInvoking(*this, name);
}

} // namespace wt
