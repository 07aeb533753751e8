#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wt {

class GameObject;

// A scene load in progress. Progress stops at 0.9 while allowSceneActivation is false.
struct AsyncOperation {
    std::string sceneName;
    int buildIndex = -1;
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    bool failed = false;
    std::vector<std::shared_ptr<GameObject>> built; // the scene's objects, not yet awake
};

} // namespace wt
