#pragma once

#include <filesystem>
#include <future>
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
// drops the read-aheads it did not use.
class SceneReadAhead {
public:
    explicit SceneReadAhead(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {}
    ~SceneReadAhead();

    // Nothing when that scene is under way already.
    void Start(std::string_view scene);
    // The scene's file ("Scenes/<name>"), parsed; read here and now when it was never started.
    // Throws the ContentError of a missing or bad file, wherever it was read.
    nlohmann::json Take(const std::string& scene);
    // After an activation: whatever was read ahead and is not still wanted goes, freed on the worker.
    void DropAllBut(const std::vector<std::string>& wanted);
    // Large documents are freed on the worker too.
    void Free(nlohmann::json document) { worker_.Free(std::move(document)); }

private:
    std::filesystem::path assetsDir_;
    ContentWorker worker_;
    std::map<std::string, std::future<nlohmann::json>, std::less<>> reading_;
};

} // namespace wt
