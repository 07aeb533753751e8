#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ContentWorker.h"

namespace wt {

// Scene files parsed on the content worker ahead of their load. A load takes its file from here,
// waiting for the parse if it is still under way, so what a load does and on which frame never
// depends on how far the worker got. A parsed scene is several times its text: each activation
// drops the read-aheads that are no longer wanted.
class SceneReadAhead {
public:
    SceneReadAhead(std::filesystem::path assetsDir, ContentWorker& worker)
        : assetsDir_(std::move(assetsDir)), worker_(worker) {}
    SceneReadAhead(const SceneReadAhead&) = delete;
    SceneReadAhead& operator=(const SceneReadAhead&) = delete;
    ~SceneReadAhead();

    // For one of the next `activations` scene activations: it is kept through the ones before.
    // A scene under way already is not read again; it is kept as long as the longer wish says.
    void Start(std::string_view scene, int activations = 1);
    // The scene's file ("Scenes/<name>"), parsed; read here and now when it was never started.
    // Throws the ContentError of a missing or bad file, wherever it was read.
    nlohmann::json Take(const std::string& scene);
    // After an activation: what was read ahead for it and not used goes, freed on the worker,
    // unless a queued load still wants it or it was asked for a later activation.
    void Activated(const std::vector<std::string>& queued);
    void DropAll();
    // Large documents are freed on the worker too.
    void Free(nlohmann::json document) { worker_.Free(std::move(document)); }

private:
    struct Ahead {
        ContentRead parse;
        int activationsLeft = 1; // counting the next one
    };

    void Drop(std::map<std::string, Ahead, std::less<>>::iterator it);

    std::filesystem::path assetsDir_;
    ContentWorker& worker_;
    std::map<std::string, Ahead, std::less<>> reading_;
};

} // namespace wt
