#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wt {

class GameObject;

// Builds object trees from content JSON. An object is
//   {"name", "tag", "layer", "active", "position", "rotation", "scale",
//    "components": [{"type": T, field: value, ...}], "children": [...]}
// or {"template": path, ...overrides} for an instance of another template.
// Objects are built outside every scene with all fields set, so that nothing
// wakes before the whole file is in place. References are paths from the file's roots.
class ContentLoader {
public:
    explicit ContentLoader(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {}

    // Throws ContentError naming the file and the object path.
    std::vector<std::shared_ptr<GameObject>> Build(const nlohmann::json& objects, const std::string& file) const;
    // One object of a file that holds just it, as a template does.
    std::shared_ptr<GameObject> BuildObject(const nlohmann::json& object, const std::string& file) const;
    // Reads "<assets>/<path>.json"; throws ContentError when missing or not JSON.
    nlohmann::json ReadFile(const std::string& path) const;

private:
    struct Pending;
    struct Place;
    std::vector<std::shared_ptr<GameObject>> BuildRoots(const std::vector<const nlohmann::json*>& objects,
                                                        const std::string& file) const;
    std::shared_ptr<GameObject> CreateTree(const nlohmann::json& j, const std::string& file, const Place* parent,
                                           std::vector<Pending>& pending, int depth) const;
    static void ApplyFields(const std::vector<Pending>& pending, const std::vector<std::shared_ptr<GameObject>>& roots,
                            const std::string& file);
    std::filesystem::path assetsDir_;
};

} // namespace wt
