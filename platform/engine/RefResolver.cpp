/*
 * Turns "Scene/Root/Child" text into an object and an object back into such text.
 */
#include "RefResolver.h"

#include "Engine.h"
#include "GameObject.h"
#include "Scene.h"
#include "SceneManager.h"

namespace wt {

GameObject* SceneRefResolver::Resolve(std::string_view path) const {
    // For "Level/Root/Child", "Level" picks the scene and "Root/Child" is searched in it.
    std::size_t slash = path.find('/');
    if (slash == std::string_view::npos || !Engine::exists()) return nullptr;
    Scene* scene = Engine::current().scenes().Find(path.substr(0, slash));
    return scene ? scene->Find(path.substr(slash + 1)) : nullptr;
}

std::string ObjectPath(const GameObject& object) {
    Scene* scene = object.scene();
    return scene ? scene->name() + "/" + object.path() : object.path();
}

} // namespace wt
