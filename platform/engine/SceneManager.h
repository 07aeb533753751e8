#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AsyncOperation.h"
#include "Scene.h"
#include "SceneReadAhead.h"

namespace wt {

class Engine;
class GameObject;

// The loaded scenes: the active one and the pseudo-scene of objects that survive
// loads. The build list ("<assets>/Scenes.json": {"scenes": [...]}) gives each
// scene its index; scene files are "<assets>/Scenes/<name>.json".
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // The game's calls. A blocking load takes effect at the end of the frame.
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Drops a load that has not activated yet (its built objects go unwoken), so that a
    // held load no longer stands in front of later ones. It then reads done, never activated.
    static void AbandonAsync(const std::shared_ptr<AsyncOperation>& load);
    // A hint for a load soon: the scene's file is parsed on a worker from now on. A load waits for
    // it as it would have read it itself. It is for one of the next `activations` activations
    // (the next one unless told): one that none of them uses is dropped after the last. A hint
    // given as a scene starts is remembered with the way the game came into that scene: when a
    // load comes that way again, the scenes hinted then are read ahead with it.
    static void ReadAhead(std::string_view name, int activations = 1);
    static Scene& GetActiveScene();
    static void DontDestroyOnLoad(GameObject* object);

    Scene& active() { return *active_; }
    Scene& dontDestroyOnLoad() { return *survivors_; }
    Scene* Find(std::string_view name);
    const std::vector<std::string>& buildList() const { return buildList_; }
    int BuildIndexOf(std::string_view name) const;

    // Loads now, replacing the active scene; false (error logged) on bad content,
    // in which case the current scene stays.
    bool LoadNow(std::string_view name);
    void Request(std::string_view name);
    std::shared_ptr<AsyncOperation> RequestAsync(std::string_view name);
    void MoveToSurvivors(GameObject& object);
    const std::string& lastError() const { return lastError_; }
    // Scenes made active so far: a load is the game's quiet moment.
    int activations() const { return activations_; }

    void EndFrame();
    void UnloadAll();

private:
    bool Build(AsyncOperation& op);
    void Activate(AsyncOperation& op);
    std::string NameOf(int buildIndex) const;
    std::vector<std::string> QueuedScenes() const;
    void LearnWayOn(std::string_view next);
    void ReadAheadWayOn(std::string_view name);

    Engine& engine_;
    std::vector<std::string> buildList_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> survivors_;
    std::string pendingLoad_;
    std::string lastError_;
    std::vector<std::shared_ptr<AsyncOperation>> loads_;
    SceneReadAhead readAhead_;
    // The read-ahead hints given in a scene, by the scene left for it and the scene itself.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> waysOn_;
    std::string cameFrom_;
    std::uint64_t activatedAt_ = 0; // the frame of the last activation
    int activations_ = 0;
};

} // namespace wt
