#include "SceneReadAhead.h"

#include <algorithm>

#include "ContentLoader.h"

namespace wt {
namespace {
std::string FileOf(std::string_view scene) { return "Scenes/" + std::string(scene); }
} // namespace

SceneReadAhead::~SceneReadAhead() { DropAllBut({}); }

void SceneReadAhead::Start(std::string_view scene) {
    if (scene.empty() || reading_.find(scene) != reading_.end()) return;
    reading_.emplace(std::string(scene), worker_.Parse(assetsDir_, FileOf(scene)));
}

nlohmann::json SceneReadAhead::Take(const std::string& scene) {
    auto it = reading_.find(scene);
    if (it == reading_.end()) return ContentLoader(assetsDir_).ReadFile(FileOf(scene));
    std::future<nlohmann::json> ahead = std::move(it->second);
    reading_.erase(it);
    return ahead.get();
}

void SceneReadAhead::DropAllBut(const std::vector<std::string>& wanted) {
    for (auto it = reading_.begin(); it != reading_.end();) {
        if (std::find(wanted.begin(), wanted.end(), it->first) != wanted.end()) {
            ++it;
            continue;
        }
        worker_.Abandon(std::move(it->second));
        it = reading_.erase(it);
    }
}

} // namespace wt
