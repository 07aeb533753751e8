#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Object.h"
#include "Transform.h"

namespace wt {

class Component;
class Scene;

class GameObject : public Object {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    // A new object at the root of the active scene, live at once.
    static GameObject* Create(std::string name);
    // A new object outside every scene (the content loader builds trees this way);
    // it wakes when it is attached to a scene.
    static std::shared_ptr<GameObject> CreateDetached(std::string name);

    const std::string& name() const { return name_; }
    void SetName(std::string name) {
        name_ = std::move(name);
        MarkLiveChange(); // searches by name must look again
    }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return live_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // Room for this many children, before a loader adds them one by one.
    void ReserveChildren(std::size_t count) { children_.reserve(count); }
    GameObject* FindChild(std::string_view name) const;
    // "Root/Child/..." from this object's scene, or this object's path.
    std::string path() const;
    Scene* scene() const;

    template <class T>
    T* AddComponent();
    Component* AddComponent(std::shared_ptr<Component> component);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    Component* GetComponent(std::string_view typeName) const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Changes whenever an object joins or leaves the live hierarchy, changes parent or name, or gains or
    // loses a component: while it stands still, a search of the live objects finds what it found.
    static std::uint64_t liveRevision() { return liveRevision_; }
    static void MarkLiveChange() { ++liveRevision_; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    friend class Component;

    void Wake();  // became active in the hierarchy
    void Sleep(); // stopped being active in the hierarchy
    bool ParentLive() const;
    void Detach(); // from parent or scene; keeps the object alive through the returned pointer
    std::shared_ptr<GameObject> TakeFromParent();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    static inline std::uint64_t liveRevision_ = 0;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool live_ = false; // active in the hierarchy of a loaded scene
    Transform transform_{*this};
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr; // set on roots only
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

} // namespace wt

#include "Component.h"

namespace wt {

template <class T>
T* GameObject::AddComponent() {
    return static_cast<T*>(AddComponent(MakeComponent<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !live_) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

} // namespace wt
