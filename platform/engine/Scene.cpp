/*
 * Owns a scene's root objects and keeps their back pointers in step with the list, as AddRoot
 * takes ownership and TakeRoot gives it back.
 */
#include "Scene.h"

#include <algorithm>

#include "GameObject.h"

namespace wt {

void Scene::AddRoot(std::shared_ptr<GameObject> object) {
    GameObject& o = *object;
    o.scene_ = this;
    o.parent_ = nullptr;
    roots_.push_back(std::move(object));
    // Woken last, so code that runs on waking finds the object already in its scene.
    if (o.activeSelf_) o.Wake();
}

std::shared_ptr<GameObject> Scene::TakeRoot(GameObject& object) {
    // From the back: unloading takes the roots last first.
    auto it = std::find_if(roots_.rbegin(), roots_.rend(), [&](const auto& r) { return r.get() == &object; });
    if (it == roots_.rend()) return nullptr;
    std::shared_ptr<GameObject> taken = std::move(*it);
    // base() points one past a reverse iterator's element, so stepping on first lands on it.
    roots_.erase(std::next(it).base());
    object.scene_ = nullptr;
    return taken;
}

GameObject* Scene::Find(std::string_view path) const {
    std::string_view first = path.substr(0, path.find('/'));
    for (const auto& root : roots_) {
        if (root->destroyed() || root->name() != first) continue;
        if (first.size() == path.size()) return root.get();
        Transform* t = root->transform().Find(path.substr(first.size() + 1));
        return t ? &t->gameObject() : nullptr;
    }
    return nullptr;
}

} // namespace wt
