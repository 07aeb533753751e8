#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Quaternion.h"
#include "Vector3.h"

namespace wt {

class GameObject;

// An object template read from "<assets>/<path>.json".
struct Template {
    std::string path;
    nlohmann::json root;
};

class Resources {
public:
    // The template at path; null (error logged) when missing or bad. While anyone holds the
    // answer, Load gives the same one; once nobody does, it is freed and read again when asked.
    // A template being read ahead is waited for: the same answer, however far the read got.
    static std::shared_ptr<const Template> Load(std::string_view path);
    // Starts reading and parsing the template on the content worker, for a Load a few frames on;
    // nothing when it is held or on its way already. Errors wait for that Load.
    static void Prefetch(std::string_view path);
    // Read-aheads nobody loaded join the heap's pool, to be freed by its next collection.
    static void UnloadUnusedAssets();
};

// A live copy of the template: in the active scene, or under parent. Null (error logged)
// when the template's content is bad; nothing of a failed copy stays behind.
GameObject* Instantiate(const Template& original, GameObject* parent = nullptr);
GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation, GameObject* parent = nullptr);

} // namespace wt
