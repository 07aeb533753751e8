/*
 * Keeps a map from scene name to a parse under way. Start adds an entry, Take removes it and waits
 * for its result, and Activated counts the others down and discards those that run out. Discarded
 * parses go back to the worker, even from the destructor, so the worker must outlive this object.
 */
#include "SceneReadAhead.h"

#include <algorithm>

#include "ContentLoader.h"

namespace wt {
namespace {
std::string FileOf(std::string_view scene) { return "Scenes/" + std::string(scene); }
} // namespace

SceneReadAhead::~SceneReadAhead() { DropAll(); }

void SceneReadAhead::Start(std::string_view scene, int activations) {
    if (scene.empty()) return;
    if (auto it = reading_.find(scene); it != reading_.end()) {
        it->second.activationsLeft = std::max(it->second.activationsLeft, activations);
        return;
    }
    reading_.emplace(std::string(scene), Ahead{worker_.Parse(assetsDir_, FileOf(scene)), std::max(activations, 1)});
}

nlohmann::json SceneReadAhead::Take(const std::string& scene) {
    auto it = reading_.find(scene);
    if (it == reading_.end()) return ContentLoader(assetsDir_).ReadFile(FileOf(scene));
    // The entry is erased before get(), so a parse that throws leaves no spent entry behind.
    ContentRead ahead = std::move(it->second.parse);
    reading_.erase(it);
    return ahead.get();
}

void SceneReadAhead::Activated(const std::vector<std::string>& queued) {
    for (auto it = reading_.begin(); it != reading_.end();) {
        // A queued scene short-circuits the test below and keeps its count; otherwise a count of 2
        // survives one activation and is dropped at the second.
        const bool stillQueued = std::find(queued.begin(), queued.end(), it->first) != queued.end();
        if (stillQueued || --it->second.activationsLeft > 0)
            ++it;
        else
            Drop(it++);
    }
}

void SceneReadAhead::DropAll() {
    while (!reading_.empty()) Drop(reading_.begin());
}

void SceneReadAhead::Drop(std::map<std::string, Ahead, std::less<>>::iterator it) {
    worker_.Abandon(std::move(it->second.parse));
    reading_.erase(it);
}

} // namespace wt
