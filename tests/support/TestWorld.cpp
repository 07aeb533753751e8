/*
 * Gives a test its own engine on scratch data and assets folders, with time moved by hand and log
 * lines kept for checks. The constructor sets up folders, log listener and probe hooks before it
 * starts the engine, and the destructor takes the engine down before it removes the listener.
 * RestartEngine swaps the engine but keeps the folders, so files written earlier are there for the
 * new one.
 */
#include "TestWorld.h"

#include <cmath>
#include <fstream>
#include <iostream>

#include "Probe.h"
#include "engine/ContentLoader.h"
#include "engine/EngineTypes.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace wt {
namespace {

const char* TypeName(LogType type) {
    switch (type) {
    case LogType::Warning: return "warning";
    case LogType::Error: return "error";
    default: return "log";
    }
}

} // namespace

TestWorld::TestWorld() : dataDir_(root_ / "data"), assetsDir_(root_ / "assets") {
    std::filesystem::create_directories(dataDir_);
    std::filesystem::create_directories(assetsDir_);
    Debug::Reset();
    // Expected errors would drown real ones; a failing test prints its log instead.
    Debug::SetStderr(false);
    // Added before the engine starts, so lines logged during start-up are kept too. The lambda
    // captures this, so the listener must be removed before the object goes.
    listener_ = Debug::AddListener([this](const std::string& line, LogType type) { log_.push_back({type, line}); });
    // The trace is static and outlives a test, so lines left by the one before are dropped here.
    Probe::ClearTrace();
    Probe::ArmHooks(true);
    RegisterEngineTypes();
    RestartEngine();
}

TestWorld::~TestWorld() {
    Probe::ArmHooks(false);
    // Destroyed while the listener is still attached, so what the engine logs on its way down is
    // part of a failed test's printout.
    engine_.reset();
    Debug::RemoveListener(listener_);
    Debug::SetStderr(true);
    if (HasFailure())
        for (const LogLine& l : log_) std::cerr << "  [" << TypeName(l.type) << "] " << l.text << '\n';
}

// Makes missing folders and replaces an existing file. ASSERT leaves only this function: after a
// failed write the calling test runs on, with the failure recorded.
void TestWorld::WriteAsset(std::string_view path, std::string_view json) {
    std::filesystem::path file = assetsDir_ / (std::string(path) + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::trunc);
    out << json;
    ASSERT_TRUE(out.good()) << "could not write " << file;
}

void TestWorld::CopyShippedClips(const std::filesystem::path& shippedAssets) {
    std::filesystem::create_directories(assetsDir_ / "Clips");
    // Reads a single folder level. A clip of the same name that is already here, say from
    // WriteAsset, is overwritten.
    for (const auto& f : std::filesystem::directory_iterator(shippedAssets / "Clips"))
        std::filesystem::copy_file(f.path(), assetsDir_ / "Clips" / f.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

void TestWorld::RestartEngine() {
    // The old engine must be gone before the new one opens the same preference file.
    engine_.reset();
    Engine::Options options;
    options.dataDir = dataDir_;
    options.assetsDir = assetsDir_;
    engine_ = std::make_unique<Engine>(options);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Step();
}

void TestWorld::StepSeconds(double seconds) {
    // Rounds up to whole frames. Taking off 1e-6 keeps a quotient a hair above a whole number from
    // costing an extra frame: with a frame time of 0.02 s, 0.5 s gives 25 frames and 0.51 s gives
    // 26.
    Step(static_cast<int>(std::ceil(seconds / engine_->options().frameTime - 1e-6)));
}

bool TestWorld::LogContains(std::string_view text) const {
    for (const LogLine& l : log_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

bool TestWorld::LogContains(std::string_view text, LogType type) const {
    for (const LogLine& l : log_)
        if (l.type == type && l.text.find(text) != std::string::npos) return true;
    return false;
}

GameObject* TestWorld::MakeObject(std::string name, GameObject* parent) {
    if (!parent) return GameObject::Create(std::move(name));
    // Made detached and then hung under its parent, so it is not a root of the scene in between.
    return Attach(MakeDetached(std::move(name)), parent);
}

std::shared_ptr<GameObject> TestWorld::MakeDetached(std::string name) {
    return GameObject::CreateDetached(std::move(name));
}

GameObject* TestWorld::Attach(std::shared_ptr<GameObject> object, GameObject* parent) {
    // Taken first, because object is empty once it has been moved into the scene.
    GameObject* raw = object.get();
    if (parent)
        raw->SetParent(parent, false);
    else
        engine_->scenes().active().AddRoot(std::move(object));
    return raw;
}

std::vector<GameObject*> TestWorld::Load(const std::string& objectsJson, const std::string& source) {
    std::vector<GameObject*> out;
    // The text is parsed in full before the first root is added, so malformed JSON throws and
    // leaves the scene as it was.
    for (auto& root : ContentLoader(assetsDir_).Build(nlohmann::json::parse(objectsJson), source)) {
        out.push_back(root.get());
        engine_->scenes().active().AddRoot(root);
    }
    return out;
}

GameObject* TestWorld::Find(const std::string& path) { return engine_->scenes().active().Find(path); }

} // namespace wt
