#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Object.h"
#include "Sequence.h"

namespace wt {

class GameObject;
class Transform;
class Collider;

// The per-frame steps a class overrides; the engine walks a component only for those.
enum FrameStep : std::uint8_t {
    kUpdateStep = 1,
    kFixedUpdateStep = 2,
    kLateUpdateStep = 4,
    kAllFrameSteps = kUpdateStep | kFixedUpdateStep | kLateUpdateStep,
};

template <class T>
std::shared_ptr<T> MakeComponent();

// The base of every game class. Steps are called by the engine in this order:
// Awake once when the object is first active; OnEnable each time the component
// becomes enabled and active in the hierarchy; Start once before the first Update;
// OnDisable when it stops being enabled and active; OnDestroy when destroyed.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return onEnabled_; }

    // The registered type name, or the C++ name for unregistered test types.
    std::string typeName() const;

    template <class T>
    T* GetComponent() const;

    // Runs the sequence up to its first wait. Refused (empty handle, error logged)
    // while the object is inactive.
    SequenceHandle StartCoroutine(Sequence sequence);
    void StopCoroutine(const SequenceHandle& handle);
    void StopAllCoroutines();

    // Delayed calls in game time; they outlive deactivation and die with the component.
    void Invoke(std::string_view method, float delay); // a bindable operation by name
    void Invoke(std::string name, float delay, std::function<void()> call);
    void InvokeRepeating(std::string name, float delay, float interval, std::function<void()> call);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationPause(bool) {}
    // Updated also while the app is in the background: the screens of outside services
    // (a full-screen advert, the store's dialog), which are the foreground then.
    bool runInBackground = false;
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class SequenceScheduler;
    template <class T>
    friend std::shared_ptr<T> MakeComponent();

    GameObject* gameObject_ = nullptr;
    std::uint8_t frameSteps_ = kAllFrameSteps; // all of them unless the class is known
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool onEnabled_ = false;            // between OnEnable and OnDisable
    int updateSlots_[3] = {-1, -1, -1}; // indexes in the engine's lists of each frame step
    int sequenceCount_ = 0;             // running sequences owned by this component
};

} // namespace wt

#include "GameObject.h"

namespace wt {
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

namespace detail {
// A class that does not override a step names Component's own; an override the
// engine cannot see (private, overloaded) counts as overridden.
template <class T>
concept InheritsUpdate = requires {
    requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
};
template <class T>
concept InheritsFixedUpdate = requires {
    requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
};
template <class T>
concept InheritsLateUpdate = requires {
    requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
};
} // namespace detail

// A new component that knows which frame steps its class overrides.
template <class T>
std::shared_ptr<T> MakeComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_shared<T>();
    c->frameSteps_ = (detail::InheritsUpdate<T> ? 0 : kUpdateStep) |
                     (detail::InheritsFixedUpdate<T> ? 0 : kFixedUpdateStep) |
                     (detail::InheritsLateUpdate<T> ? 0 : kLateUpdateStep);
    return c;
}
} // namespace wt
