#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ScratchDir.h"

namespace wt {

// A fresh engine per test, on its own data folder and an assets folder the test
// writes content into. Steps time by hand and keeps every log line for checks.
class TestWorld : public ::testing::Test {
protected:
    struct LogLine {
        LogType type;
        std::string text;
    };

    TestWorld();
    ~TestWorld() override;

    Engine& engine() { return *engine_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::filesystem::path& assetsDir() const { return assetsDir_; }

    // Writes "<assets>/<path>.json", e.g. WriteAsset("Scenes/Menu", R"({"objects": []})").
    void WriteAsset(std::string_view path, std::string_view json);
    // Copies the shipped clip files (assets/Clips) here: shipped figures name them.
    void CopyShippedClips(const std::filesystem::path& shippedAssets);
    // A new engine on the same folders, as after a restart of the game. The build
    // list (Scenes.json) is read only when an engine starts.
    void RestartEngine();

    void Step(int frames = 1);
    // As many fixed frames as cover the given time.
    void StepSeconds(double seconds);

    bool LogContains(std::string_view text) const;
    bool LogContains(std::string_view text, LogType type) const;
    const std::vector<LogLine>& logLines() const { return log_; }
    void ClearLog() { log_.clear(); }

    // A live object at the root of the active scene, or under parent.
    GameObject* MakeObject(std::string name, GameObject* parent = nullptr);
    template <class T>
    T* MakeObjectWith(std::string name, GameObject* parent = nullptr) {
        return MakeObject(std::move(name), parent)->AddComponent<T>();
    }
    // An object outside every scene: components added to it wait to wake until it is attached.
    std::shared_ptr<GameObject> MakeDetached(std::string name);
    GameObject* Attach(std::shared_ptr<GameObject> object, GameObject* parent = nullptr);

    // Builds the objects of a content array (JSON text) into the active scene the way scenes and
    // templates are built; `source` names the content in its errors.
    std::vector<GameObject*> Load(const std::string& objectsJson, const std::string& source = "Test");
    GameObject* Find(const std::string& path);

private:
    ScratchDir root_{"test"};
    std::filesystem::path dataDir_;
    std::filesystem::path assetsDir_;
    std::unique_ptr<Engine> engine_;
    std::vector<LogLine> log_;
    int listener_ = 0;
};

} // namespace wt
