#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Object.h"
#include "Sequence.h"

namespace wt {

class GameObject;
class Transform;
class Collider;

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
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class SequenceScheduler;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool onEnabled_ = false;  // between OnEnable and OnDisable
    int updateSlot_ = -1;     // index in the engine's update list
    int sequenceCount_ = 0;   // running sequences owned by this component
};

} // namespace wt

#include "GameObject.h"

namespace wt {
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
} // namespace wt
