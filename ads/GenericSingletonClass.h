#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace wt {

// The single-instance base of long-lived components: the first one created stays the
// instance and survives scene loads; a later one removes its own scene object.
template <class T>
class GenericSingletonClass : public Component {
public:
    // Never null: the registered instance, else the first live T in the loaded scenes,
    // else a T on a new scene object named after the type.
    static T* Instance();

    // The creation step; a component type that overrides it calls this first.
    void Awake() override;

protected:
    static Ref<T>& registered() {
        static Ref<T> slot;
        return slot;
    }

private:
    static T* FindInScenes();
};

template <class T>
T* GenericSingletonClass<T>::Instance() {
    if (T* live = registered().get()) return live;
    if (T* found = FindInScenes()) {
        registered() = found;
        return found;
    }
    std::shared_ptr<GameObject> object = GameObject::CreateDetached("");
    T* created = object->template AddComponent<T>();
    object->SetName(created->typeName());
    Engine::current().scenes().active().AddRoot(std::move(object)); // wakes it: Awake registers
    registered() = created;
    return created;
}

template <class T>
T* GenericSingletonClass<T>::FindInScenes() {
    SceneManager& scenes = Engine::current().scenes();
    for (Scene* scene : {&scenes.active(), &scenes.dontDestroyOnLoad()})
        for (const auto& root : scene->roots())
            if (T* t = root->destroyed() ? nullptr : root->template GetComponentInChildren<T>()) return t;
    return nullptr;
}

template <class T>
void GenericSingletonClass<T>::Awake() {
    SceneManager::DontDestroyOnLoad(&gameObject());
    T* self = static_cast<T*>(this);
    if (T* live = registered().get(); live && live != self) {
        Destroy(&gameObject());
        return;
    }
    registered() = self;
}

} // namespace wt
