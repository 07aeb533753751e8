#include "Resources.h"

#include <future>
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

using Key = std::string;

Key KeyOf(std::string_view path) { return Engine::current().options().assetsDir.string() + "|" + std::string(path); }

// Templates being read on worker threads. Only the main thread touches this map and the cache.
std::map<Key, std::future<nlohmann::json>, std::less<>>& Reading() {
    static std::map<Key, std::future<nlohmann::json>, std::less<>> reading;
    return reading;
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
    const Key key = KeyOf(path);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::future<nlohmann::json> ahead;
    if (auto it = Reading().find(key); it != Reading().end()) {
        ahead = std::move(it->second);
        Reading().erase(it);
    }
    try {
        nlohmann::json root = ahead.valid()
                                  ? ahead.get()
                                  : ContentLoader(Engine::current().options().assetsDir).ReadFile(std::string(path));
        auto t = std::make_shared<Template>(Template{std::string(path), std::move(root)});
        cache[key] = t;
        return t;
    } catch (const ContentError& e) {
        Debug::LogError(std::string("Resources.Load: ") + e.what());
        return nullptr;
    }
}

void Resources::Prefetch(std::string_view path) {
    const Key key = KeyOf(path);
    if (Cache().count(key) != 0 || Reading().count(key) != 0) return;
    // The worker reads files and parses text only: no engine state, no logging.
    Reading().emplace(
        key, std::async(std::launch::async, [assets = Engine::current().options().assetsDir, file = std::string(path)] {
            return ContentLoader(assets).ReadFile(file);
        }));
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

GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation, GameObject* parent) {
    auto copy = BuildCopy(original);
    if (!copy) return nullptr;
    // Posed before it wakes, so Awake sees where it stands.
    Transform& t = copy->transform();
    t.SetLocalPosition(parent ? parent->transform().InverseTransformPoint(position) : position);
    t.SetLocalRotation(parent ? parent->transform().rotation().inverse() * rotation : rotation);
    return Place(std::move(copy), parent);
}

} // namespace wt
