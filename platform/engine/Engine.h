#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "EngineSystem.h"
#include "HeapCollector.h"
#include "SequenceScheduler.h"
#include "TimeState.h"

namespace wt {

class Component;
class ContentWorker;
class GameObject;
class Object;
class SceneManager;
class PreferenceStore;
class Input;
class Application;

// One running game: time, the object lifecycle, the frame loop and the
// subsystems. Static facades (Time, SceneManager, PlayerPrefs, Input,
// Application) reach the current engine.
class Engine {
public:
    struct Options {
        std::filesystem::path dataDir;
        std::filesystem::path assetsDir;
        double frameTime = 1.0 / 60.0; // headless frame time
        bool headless = true;
    };

    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    // One frame of the fixed frame time, or of the given real time in a window.
    void Step();
    void Step(double realDeltaTime);

    const Options& options() const { return options_; }
    TimeState& time() { return time_; }
    SequenceScheduler& scheduler() { return scheduler_; }
    HeapCollector& heap() { return heap_; }
    SceneManager& scenes() { return *scenes_; }
    // Reads and frees content off the frame, for the scenes and the templates alike.
    ContentWorker& content() { return *content_; }
    PreferenceStore& prefs() { return *prefs_; }
    Input& input() { return *input_; }
    Application& application() { return *application_; }

    void AddSystem(std::shared_ptr<EngineSystem> system);
    // The first system that is a T. Sound and audio sources ask many times a frame, so a
    // found system is remembered; systems are only ever added behind it, so it stays the first.
    template <class T>
    T* GetSystem() const {
        const void* key = &kSystemKey<T>;
        for (const FoundSystem& f : found_)
            if (f.key == key) return static_cast<T*>(f.system);
        for (const auto& s : systems_) {
            if (auto* t = dynamic_cast<T*>(s.get())) {
                found_.push_back({key, t});
                return t;
            }
        }
        return nullptr;
    }

    // Destruction takes effect at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);

private:
    void StepInBackground(double realDeltaTime);
    template <class T>
    static constexpr char kSystemKey = 0; // one address per system type
    struct FoundSystem {
        const void* key;
        void* system; // the T* of that key
    };

    // One enabled-and-active component whose class has this list's frame step; it takes the
    // step once it has started.
    struct UpdateEntry {
        Component* component;
        bool started;
    };
    // The components of one frame step in the order they were enabled, so that a frame walks
    // only what has that step; removals leave holes that are closed between walks.
    struct UpdateList {
        std::vector<UpdateEntry> entries;
        std::size_t holes = 0;
    };
    static constexpr int kStepLists = 3; // Update, FixedUpdate, LateUpdate

    friend class GameObject;
    friend class Component;

    void Enabled(Component& c);  // joined the enabled-and-active set
    void Disabled(Component& c); // left it
    void RunStarts(bool inBackground = false);
    template <class F>
    void ForEachUpdating(int list, F step);
    void RunFixedSteps();
    void ProcessDestroys();
    void DestroyTree(GameObject& object);
    void DestroyComponentNow(Component& c);
    void CompactUpdates(int list);

    Options options_;
    TimeState time_;
    SequenceScheduler scheduler_;
    HeapCollector heap_;
    std::unique_ptr<PreferenceStore> prefs_;
    int backedUpAt_ = 0; // scene activations when the preferences were last copied
    std::unique_ptr<Input> input_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<ContentWorker> content_; // outlives the scenes, which hand it their read-aheads
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::shared_ptr<EngineSystem>> systems_;
    mutable std::vector<FoundSystem> found_;
    UpdateList updates_[kStepLists];
    int walking_ = 0; // busy guard for the update lists
    std::vector<std::weak_ptr<Object>> pendingStart_;
    std::vector<std::weak_ptr<Object>> pendingDestroy_;
    double fixedAccumulator_ = 0;
    Engine* previous_ = nullptr;
};

// The game's own spelling of the engine calls.
void Destroy(GameObject* object);
void Destroy(Component* component);

} // namespace wt
