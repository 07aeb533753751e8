/*
 * Shares parsed templates among their holders and builds live objects from them. Prefetch leaves a
 * read in Reading(); Load moves it out, or reads the file itself, and notes the result in Held().
 * Instantiate builds a detached copy first and attaches it only once the build has succeeded.
 */
#include "Resources.h"

#include <map>

#include "ContentError.h"
#include "ContentLoader.h"
#include "ContentWorker.h"
#include "Debug.h"
#include "Engine.h"
#include "GameObject.h"
#include "Scene.h"
#include "SceneManager.h"

namespace wt {
namespace {

using Key = std::string;

// Templates someone still holds: a template is read again once its last holder lets go,
// so a level's parsed content goes as soon as the level is built.
std::map<Key, std::weak_ptr<const Template>, std::less<>>& Held() {
    static std::map<Key, std::weak_ptr<const Template>, std::less<>> held;
    return held;
}

std::shared_ptr<const Template> HeldTemplate(const Key& key) {
    auto it = Held().find(key);
    if (it == Held().end()) return nullptr;
    if (auto t = it->second.lock()) return t;
    // The last holder has let go, so the stale entry is dropped and the caller reads the template
    // afresh.
    Held().erase(it);
    return nullptr;
}

// The assets folder is part of the key, so "UI/Menu" under two folders makes two entries, such as
// "assets|UI/Menu" and "mods|UI/Menu".
Key KeyOf(std::string_view path) { return Engine::current().options().assetsDir.string() + "|" + std::string(path); }

// Templates being read on worker threads. Only the main thread touches this map and Held().
std::map<Key, ContentRead, std::less<>>& Reading() {
    static std::map<Key, ContentRead, std::less<>> reading;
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
    // Taken before the move below, which leaves object empty.
    GameObject* raw = object.get();
    if (parent)
        raw->SetParent(parent, false);
    else
        Engine::current().scenes().active().AddRoot(std::move(object));
    return raw;
}

} // namespace

std::shared_ptr<const Template> Resources::Load(std::string_view path) {
    const Key key = KeyOf(path);
    if (auto held = HeldTemplate(key)) return held;
    ContentRead ahead;
    if (auto it = Reading().find(key); it != Reading().end()) {
        // Removed from the map before its result is asked for, so a failed read leaves nothing
        // behind and the next Load tries the file again.
        ahead = std::move(it->second);
        Reading().erase(it);
    }
    try {
        nlohmann::json root = ahead.valid()
                                  ? ahead.get()
                                  : ContentLoader(Engine::current().options().assetsDir).ReadFile(std::string(path));
        auto t = std::make_shared<Template>(Template{std::string(path), std::move(root)});
        // Stored as a weak pointer: the returned one alone keeps the template alive.
        Held()[key] = t;
        return t;
    } catch (const ContentError& e) {
        Debug::LogError(std::string("Resources.Load: ") + e.what());
        return nullptr;
    }
}

void Resources::Prefetch(std::string_view path) {
    const Key key = KeyOf(path);
    if (HeldTemplate(key) || Reading().count(key) != 0) return;
    Engine& engine = Engine::current();
    Reading().emplace(
        key, engine.content().Parse(engine.options().assetsDir, std::string(path), ContentWorker::When::Later));
}

void Resources::UnloadUnusedAssets() {
    for (auto& [key, ahead] : Reading()) {
        try {
            auto root = std::make_shared<const nlohmann::json>(ahead.get());
            // The length of the JSON text serves as the size given to the heap. It has to be
            // measured before root is moved away.
            const std::size_t bytes = root->dump().size();
            Engine::current().heap().Keep(std::move(root), bytes);
        } catch (const ContentError&) {
            // Nobody asked for it: its error is nobody's either.
        }
    }
    Reading().clear();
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
    // position and rotation are in world space, while the copy takes a pose local to its coming
    // parent. With an unrotated, unscaled parent at x = 10, a position of x = 12 becomes a local x
    // of 2.
    t.SetLocalPosition(parent ? parent->transform().InverseTransformPoint(position) : position);
    t.SetLocalRotation(parent ? parent->transform().rotation().inverse() * rotation : rotation);
    return Place(std::move(copy), parent);
}

} // namespace wt
