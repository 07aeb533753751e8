#include "SceneManager.h"

#include <algorithm>
#include <filesystem>

#include "ContentError.h"
#include "ContentLoader.h"
#include "Debug.h"
#include "Engine.h"
#include "GameObject.h"

namespace wt {
namespace {
constexpr float kProgressPerFrame = 0.3f;
constexpr float kHeldProgress = 0.9f;
constexpr int kMaxUnloadPasses = 8;
// The frames after an activation in which the scene's own starts run: an advert shown as it
// comes holds them back for a while.
constexpr std::uint64_t kStartingFrames = 45;

// OnDestroy may spawn objects into the scene that is going: they go with it, or they
// would be freed later without their lifecycle while the engine still walks them.
void DestroyRoots(Engine& engine, Scene& scene) {
    for (int pass = 0; pass < kMaxUnloadPasses && !scene.roots().empty(); ++pass) {
        std::vector<std::shared_ptr<GameObject>> roots = scene.roots();
        // Last first: each root then leaves from the end of the scene's list.
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) engine.DestroyImmediate(**it);
    }
}
} // namespace

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), active_(std::make_unique<Scene>("Untitled", -1)),
      survivors_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      readAhead_(engine.options().assetsDir, engine.content()) {
    const auto& assets = engine.options().assetsDir;
    if (assets.empty() || !std::filesystem::exists(assets / "Scenes.json")) return;
    try {
        nlohmann::json list = ContentLoader(assets).ReadFile("Scenes");
        for (const auto& name : list.at("scenes")) buildList_.push_back(name.get<std::string>());
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Scenes.json: ") + e.what());
    }
}

SceneManager::~SceneManager() = default;

void SceneManager::LoadScene(std::string_view name) { Engine::current().scenes().Request(name); }

void SceneManager::LoadScene(int buildIndex) {
    SceneManager& s = Engine::current().scenes();
    s.Request(s.NameOf(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return Engine::current().scenes().RequestAsync(name);
}

void SceneManager::AbandonAsync(const std::shared_ptr<AsyncOperation>& load) {
    if (!load || load->isDone) return;
    std::vector<std::shared_ptr<AsyncOperation>>& loads = Engine::current().scenes().loads_;
    std::erase(loads, load);
    load->built.clear();
    load->failed = true;
    load->isDone = true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    SceneManager& s = Engine::current().scenes();
    return s.RequestAsync(s.NameOf(buildIndex));
}

void SceneManager::ReadAhead(std::string_view name, int activations) {
    SceneManager& s = Engine::current().scenes();
    s.readAhead_.Start(name, activations);
    s.LearnWayOn(name);
}

Scene& SceneManager::GetActiveScene() { return Engine::current().scenes().active(); }

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (object) Engine::current().scenes().MoveToSurvivors(*object);
}

Scene* SceneManager::Find(std::string_view name) {
    if (active_->name() == name) return active_.get();
    if (survivors_->name() == name) return survivors_.get();
    return nullptr;
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    auto it = std::find(buildList_.begin(), buildList_.end(), name);
    return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

std::string SceneManager::NameOf(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Debug::LogError("No scene with build index " + std::to_string(buildIndex) + " (Scenes.json lists " +
                        std::to_string(buildList_.size()) + "; add the scene there)");
        return {};
    }
    return buildList_[buildIndex];
}

void SceneManager::MoveToSurvivors(GameObject& object) {
    if (object.scene() == survivors_.get()) return;
    std::shared_ptr<GameObject> keep = object.TakeFromParent();
    survivors_->AddRoot(std::move(keep));
}

bool SceneManager::Build(AsyncOperation& op) {
    if (op.sceneName.empty()) { // a bad build index, logged when it was asked for
        op.failed = true;
        return false;
    }
    try {
        ContentLoader loader(engine_.options().assetsDir);
        std::string file = "Scenes/" + op.sceneName;
        nlohmann::json scene = readAhead_.Take(op.sceneName);
        if (!scene.is_object() || !scene.contains("objects"))
            throw ContentError(file + ": a scene needs an \"objects\" list");
        op.built = loader.Build(scene["objects"], file);
        readAhead_.Free(std::move(scene));
        return true;
    } catch (const ContentError& e) {
        lastError_ = "Scene '" + op.sceneName + "' failed to load: " + e.what();
        Debug::LogError(lastError_);
        op.failed = true;
        return false;
    }
}

void SceneManager::Activate(AsyncOperation& op) {
    // Done before the old scene goes: its objects that watch this load see it done as they leave.
    std::vector<std::shared_ptr<GameObject>> built = std::move(op.built);
    op.built.clear();
    op.progress = 1;
    op.isDone = true;
    DestroyRoots(engine_, *active_);
    cameFrom_ = active_->name();
    activatedAt_ = engine_.time().frameCount;
    // The old scene object goes only now: destroyed roots pointed at it until here.
    active_ = std::make_unique<Scene>(op.sceneName, BuildIndexOf(op.sceneName));
    ++activations_;
    for (auto& root : built) active_->AddRoot(root);
    readAhead_.Activated(QueuedScenes());
}

std::vector<std::string> SceneManager::QueuedScenes() const {
    std::vector<std::string> queued;
    if (!pendingLoad_.empty()) queued.push_back(pendingLoad_);
    for (const auto& load : loads_) queued.push_back(load->sceneName);
    return queued;
}

void SceneManager::LearnWayOn(std::string_view next) {
    // Only what the scene asks for as it starts: a hint given later is for a moment further on,
    // and read with the load it would take memory and the heap from that load for nothing.
    if (engine_.time().frameCount > activatedAt_ + kStartingFrames) return;
    if (next.empty() || next == active_->name()) return;
    std::vector<std::string>& ways = waysOn_[{cameFrom_, active_->name()}];
    if (std::find(ways.begin(), ways.end(), next) == ways.end()) ways.emplace_back(next);
}

// A scene's load takes a frame or two more than its parse, and its activation and first frames
// are busy: what the game asked for after it the last time it came this way is asked for now.
void SceneManager::ReadAheadWayOn(std::string_view name) {
    readAhead_.Start(name);
    auto ways = waysOn_.find({active_->name(), std::string(name)});
    if (ways == waysOn_.end()) return;
    for (const std::string& next : ways->second) readAhead_.Start(next, 2);
}

bool SceneManager::LoadNow(std::string_view name) {
    AsyncOperation op;
    op.sceneName = std::string(name);
    if (!Build(op)) return false;
    Activate(op);
    return true;
}

void SceneManager::Request(std::string_view name) {
    if (name.empty()) return;
    pendingLoad_ = std::string(name);
    ReadAheadWayOn(name); // parsed while the rest of the frame runs
}

std::shared_ptr<AsyncOperation> SceneManager::RequestAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    op->buildIndex = BuildIndexOf(name);
    loads_.push_back(op);
    ReadAheadWayOn(name); // parsed while the progress frames run
    return op;
}

void SceneManager::EndFrame() {
    if (!pendingLoad_.empty()) LoadNow(std::exchange(pendingLoad_, {}));
    if (loads_.empty()) return;
    AsyncOperation& op = *loads_.front();
    if (op.progress < kHeldProgress) {
        op.progress = std::min(kHeldProgress, op.progress + kProgressPerFrame);
        if (op.progress >= kHeldProgress && !Build(op)) {
            op.isDone = true;
            loads_.erase(loads_.begin());
        }
        return;
    }
    if (!op.allowSceneActivation) return;
    std::shared_ptr<AsyncOperation> keep = loads_.front();
    loads_.erase(loads_.begin());
    Activate(*keep);
}

void SceneManager::UnloadAll() {
    loads_.clear();
    readAhead_.DropAll();
    for (Scene* scene : {active_.get(), survivors_.get()}) {
        DestroyRoots(engine_, *scene);
    }
}

} // namespace wt
