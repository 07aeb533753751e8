/*
 * Builds game objects from content files or from JSON text, and finds which files under the asset
 * folder describe objects. Load and FromText share one build step and differ in where the JSON
 * comes from. The paths ObjectFiles returns can go straight into Load, and ForEachObject then
 * walks the resulting tree. Content names its component classes, so the tests call RegisterTypes
 * before building.
 */
#include "ShippedContent.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "GameApp.h"
#include "engine/ContentLoader.h"

namespace wt {
namespace {

std::vector<std::shared_ptr<GameObject>> Build(const ContentLoader& loader, const nlohmann::json& root,
                                               const std::string& path) {
    if (root.contains("objects")) return loader.Build(root["objects"], path);
    return {loader.BuildObject(root, path)};
}

void Walk(GameObject& o, const std::function<void(GameObject&)>& visit) {
    visit(o);
    for (const auto& child : o.children()) Walk(*child, visit);
}

} // namespace

void ShippedContent::RegisterTypes() { GameApp::RegisterAllTypes(); }

ContentFile ShippedContent::Load(const std::filesystem::path& assets, const std::string& path) {
    ContentLoader loader(assets);
    return {path, Build(loader, loader.ReadFile(path), path)};
}

ContentFile ShippedContent::FromText(const std::string& path, const std::string& json) {
    ContentLoader loader{std::filesystem::path()};
    // Malformed text throws here, unlike in ObjectFiles.
    return {path, Build(loader, nlohmann::json::parse(json), path)};
}

std::vector<std::string> ShippedContent::ObjectFiles(const std::filesystem::path& assets) {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions off, a file that does not parse yields a discarded value, which is no
        // object and is skipped below.
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        // Scenes hold "objects"; a template is one object with a name. The rest is settings.
        if (!j.is_object() || !(j.contains("objects") || j.contains("name"))) continue;
        // Dropping the extension turns Levels/Level_0.json into "Levels/Level_0".
        std::string rel = std::filesystem::relative(entry.path(), assets).replace_extension().generic_string();
        out.push_back(rel);
    }
    // Directory iteration has no fixed order; sorting keeps the reports the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

void ForEachObject(const ContentFile& file, const std::function<void(GameObject&)>& visit) {
    for (const auto& root : file.roots) Walk(*root, visit);
}

} // namespace wt
