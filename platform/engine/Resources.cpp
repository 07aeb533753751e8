#include "Resources.h"

#include <map>

#include "ContentError.h"
#include "ContentLoader.h"
#include "Debug.h"
#include "Engine.h"
#include "GameObject.h"
#include "Scene.h"
#include "SceneManager.h"

namespace wt {
namespace {

std::map<std::string, std::shared_ptr<const Template>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Template>, std::less<>> cache;
    return cache;
}

std::shared_ptr<GameObject> BuildCopy(const Template& t) {
    ContentLoader loader(Engine::current().options().assetsDir);
    try {
        return loader.BuildObject(t.root, t.path);
    } catch (const ContentError& e) {
        Debug::LogError(std::string("Instantiate failed: ") + e.what());
        return nullptr;
    }
}

GameObject* Place(std::shared_ptr<GameObject> object, GameObject* parent) {
    GameObject* raw = object.get();
    if (parent)
        raw->SetParent(parent, false);
    else
        Engine::current().scenes().active().AddRoot(std::move(object));
    return raw;
}

} // namespace

std::shared_ptr<const Template> Resources::Load(std::string_view path) {
    auto& cache = Cache();
    std::string key = Engine::current().options().assetsDir.string() + "|" + std::string(path);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    ContentLoader loader(Engine::current().options().assetsDir);
    try {
        auto t = std::make_shared<Template>(Template{std::string(path), loader.ReadFile(std::string(path))});
        cache[key] = t;
        return t;
    } catch (const ContentError& e) {
        Debug::LogError(std::string("Resources.Load: ") + e.what());
        return nullptr;
    }
}

void Resources::UnloadUnusedAssets() {
    auto& cache = Cache();
    for (auto& [key, t] : cache) {
        std::size_t bytes = t->root.dump().size();
        Engine::current().heap().Keep(std::move(t), bytes);
    }
    cache.clear();
}

GameObject* Instantiate(const Template& original, GameObject* parent) {
    auto copy = BuildCopy(original);
    return copy ? Place(std::move(copy), parent) : nullptr;
}

GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation,
                        GameObject* parent) {
    auto copy = BuildCopy(original);
    if (!copy) return nullptr;
    // Posed before it wakes, so Awake sees where it stands.
    Transform& t = copy->transform();
    t.SetLocalPosition(parent ? parent->transform().InverseTransformPoint(position) : position);
    t.SetLocalRotation(parent ? parent->transform().rotation().inverse() * rotation : rotation);
    return Place(std::move(copy), parent);
}

} // namespace wt
