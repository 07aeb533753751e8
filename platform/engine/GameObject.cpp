/*
 * Keeps the tree of objects and carries the live state down through it. Parents own their
 * children, and scenes their roots, through shared pointers, while parent_ is a plain back
 * pointer. An object can be live only when it is active itself and what it hangs from is live;
 * SetActive, SetParent and Detach change one of these and then call Wake or Sleep, which pass the
 * change down the subtree.
 */
#include "GameObject.h"

#include <algorithm>
#include <cassert>

#include "Engine.h"
#include "Scene.h"
#include "SceneManager.h"

namespace wt {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    auto object = std::make_shared<GameObject>(std::move(name));
    GameObject* raw = object.get();
    Engine::current().scenes().active().AddRoot(std::move(object));
    return raw;
}

std::shared_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::make_shared<GameObject>(std::move(name));
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under a parent that is not live only the flag changes; the parent's own Wake reads it later.
    if (active && ParentLive())
        Wake();
    else if (!active)
        Sleep();
}

bool GameObject::ParentLive() const {
    if (destroyed()) return false;
    // A root counts as having a live parent once it has a scene; a detached tree has neither, so
    // it stays asleep.
    return parent_ ? parent_->live_ : scene_ != nullptr;
}

void GameObject::Wake() {
    if (live_ || destroyed()) return;
    // Set before the callbacks, so a component added during Awake is woken by AddComponent, and a
    // SetActive(false) there ends both loops.
    live_ = true;
    MarkLiveChange();
    Engine& engine = Engine::current();
    // Awake or OnEnable may add components or children, or deactivate us: index and recheck.
    for (std::size_t i = 0; i < components_.size() && live_; ++i) {
        std::shared_ptr<Component> c = components_[i];
        if (c->destroyed()) continue;
        if (!c->awakened_) {
            // Marked first, so Awake runs once however often the object sleeps and wakes.
            c->awakened_ = true;
            c->Awake();
        }
        if (live_ && c->enabled_ && !c->onEnabled_ && !c->destroyed()) engine.Enabled(*c);
    }
    for (std::size_t i = 0; i < children_.size() && live_; ++i) {
        std::shared_ptr<GameObject> child = children_[i];
        if (child->activeSelf_) child->Wake();
    }
}

void GameObject::Sleep() {
    if (!live_) return;
    live_ = false;
    MarkLiveChange();
    Engine& engine = Engine::current();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        std::shared_ptr<Component> c = components_[i];
        if (c->onEnabled_) engine.Disabled(*c);
        engine.scheduler().StopAll(*c);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        std::shared_ptr<GameObject> child = children_[i];
        child->Sleep();
    }
}

std::shared_ptr<GameObject> GameObject::TakeFromParent() {
    MarkLiveChange();
    if (parent_) {
        // The colliders below leave the counts of the old parents.
        if (const int watchers = transform_.watchers()) parent_->transform_.AddWatchers(-watchers);
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
        assert(it != siblings.end());
        // Ownership moves out before the erase, which could otherwise free this object in the
        // middle of the call.
        std::shared_ptr<GameObject> self = std::move(*it);
        siblings.erase(it);
        parent_ = nullptr;
        transform_.Touch();
        return self;
    }
    if (scene_) return scene_->TakeRoot(*this);
    return std::static_pointer_cast<GameObject>(shared_from_this());
}

void GameObject::Detach() {
    // Holds the object until Sleep has finished, as the list that owned it has let go.
    std::shared_ptr<GameObject> keep = TakeFromParent();
    Sleep();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // A null parent with no scene goes on, so a detached object can become a root.
    if (parent == parent_ && (parent || scene_)) return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return; // never under our own subtree
    Vector3 worldPos;
    Quaternion worldRot;
    if (worldPositionStays) transform_.GetPositionAndRotation(worldPos, worldRot);
    // Read before unlinking: only roots hold a scene, so a child finds its own by climbing
    // parent_.
    Scene* home = scene();
    std::shared_ptr<GameObject> self = TakeFromParent();
    if (parent) {
        parent_ = parent;
        transform_.Touch();
        if (const int watchers = transform_.watchers()) parent->transform_.AddWatchers(watchers);
        parent->children_.push_back(self);
    } else {
        Scene& target = home ? *home : Engine::current().scenes().active();
        scene_ = &target;
        target.roots_.push_back(self);
    }
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
    }
    // Wake and Sleep return at once if the state already fits, so a move between two live parents
    // runs no callbacks.
    if (activeSelf_ && ParentLive())
        Wake();
    else
        Sleep();
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& c : children_)
        if (!c->destroyed() && c->name_ == name) return c.get();
    return nullptr;
}

std::string GameObject::path() const {
    std::string p = name_;
    // Built from the leaf up: "Wheel", then "Car/Wheel", then "Root/Car/Wheel".
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

Component* GameObject::AddComponent(std::shared_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    MarkLiveChange();
    // On an object that is not live, Awake is left to the first Wake.
    if (live_) {
        c->awakened_ = true;
        c->Awake();
        if (live_ && c->enabled_ && !c->onEnabled_ && !c->destroyed()) Engine::current().Enabled(*c);
    }
    return c;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    for (const auto& c : components_)
        if (!c->destroyed() && c->typeName() == typeName) return c.get();
    return nullptr;
}

} // namespace wt
