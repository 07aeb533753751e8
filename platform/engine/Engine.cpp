/*
 * Runs one game: a foreground Step advances the clocks, takes components through waits, starts,
 * updates, fixed steps and late updates, lets the systems render, and only then destroys what was
 * queued and commits changed preferences. Enabled and Disabled keep one list per frame step, so a
 * walk touches only components that have that step; a removal leaves a hole, because a walk may be
 * under way. Destroy merely queues, DestroyImmediate acts at once, and both end in
 * DestroyComponentNow for each component. Static callers reach the engine through one current
 * pointer, which a nested engine saves and restores.
 */
#include "Engine.h"

#include <cassert>

#include "Application.h"
#include "Component.h"
#include "ContentWorker.h"
#include "Debug.h"
#include "GameObject.h"
#include "Input.h"
#include "PreferenceStore.h"
#include "RunJournal.h"
#include "SceneManager.h"

namespace wt {
namespace {
Engine* gCurrent = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
// Rough bytes of script heap per object and component, for the collector model.
constexpr std::size_t kObjectBytes = 512;
constexpr std::size_t kComponentBytes = 256;
// The update lists, one per frame step.
constexpr int kUpdateList = 0, kFixedUpdateList = 1, kLateUpdateList = 2;
constexpr std::uint8_t kListStep[] = {kUpdateStep, kFixedUpdateStep, kLateUpdateStep};

// Counts the whole subtree: an object with two components and a child with one comes to 512 + 2 *
// 256 + 512 + 256 = 1792 bytes.
std::size_t HeapBytes(const GameObject& o) {
    std::size_t bytes = kObjectBytes + o.components().size() * kComponentBytes;
    for (const auto& c : o.children()) bytes += HeapBytes(*c);
    return bytes;
}
} // namespace

Engine::Engine(Options options) : options_(std::move(options)) {
    previous_ = gCurrent;
    // Set before the members are made, so that code run by their constructors already finds this
    // engine as the current one.
    gCurrent = this;
    prefs_ = std::make_unique<PreferenceStore>(options_.dataDir / "prefs.db");
    input_ = std::make_unique<Input>();
    application_ = std::make_unique<Application>(options_.dataDir, options_.headless);
    content_ = std::make_unique<ContentWorker>();
    scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    Engine* outer = gCurrent;
    // Code run by the teardown that asks for the current engine must get this one, even when
    // another is current. The found systems are forgotten before the systems they point to, and
    // preferences are committed last so that changes made on the way are saved.
    gCurrent = this;
    scenes_->UnloadAll();
    found_.clear();
    systems_.clear();
    heap_.Collect();
    prefs_->Commit();
    gCurrent = outer == this ? previous_ : outer;
}

Engine& Engine::current() {
    assert(gCurrent && "no engine is running");
    return *gCurrent;
}

bool Engine::exists() { return gCurrent != nullptr; }

void Engine::AddSystem(std::shared_ptr<EngineSystem> system) { systems_.push_back(std::move(system)); }

void Engine::Step() { Step(options_.frameTime); }

void Engine::Step(double realDeltaTime) {
    RunJournal::Frame(realDeltaTime);
    if (application_->isInBackground()) return StepInBackground(realDeltaTime);
    TimeState& t = time_;
    ++t.frameCount;
    t.realtimeSinceStartup += realDeltaTime;
    t.unscaledDeltaTime = realDeltaTime;
    t.deltaTime = realDeltaTime * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += realDeltaTime;

    input_->BeginFrame();
    scheduler_.StepInvokes(t.frameCount, t.time, t.unscaledTime);
    scheduler_.StepSequences(t.frameCount, t.time, t.unscaledTime);
    RunStarts();
    ForEachUpdating(kUpdateList, [](Component& c) { c.Update(); });
    RunFixedSteps();
    ForEachUpdating(kLateUpdateList, [](Component& c) { c.LateUpdate(); });
    scheduler_.StepEndOfFrame(t.frameCount);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();
    ProcessDestroys();
    scenes_->EndFrame();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndFrame();
    // Comes after the destroys and the systems' EndFrame, so a preference changed there is still
    // written in this frame.
    if (prefs_->HasPendingChanges()) prefs_->Commit();
    // Each level's end brings a load: the progress so far is copied, on a thread of its own.
    if (scenes_->activations() != backedUpAt_) {
        backedUpAt_ = scenes_->activations();
        prefs_->SaveBackupLater();
    }
}

void Engine::StepInBackground(double realDeltaTime) {
    // As on a phone: no scripts, physics or waits run and the game's clocks stand still; only
    // the device's clock, the services' completions and their own screens go on.
    TimeState& t = time_;
    ++t.frameCount;
    t.realtimeSinceStartup += realDeltaTime;
    t.deltaTime = t.unscaledDeltaTime = 0;
    input_->BeginFrame();
    RunStarts(true);
    ForEachUpdating(kUpdateList, [](Component& c) {
        if (c.runInBackground) c.Update();
    });
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();
    ProcessDestroys();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndFrame();
    if (prefs_->HasPendingChanges()) prefs_->Commit();
}

void Engine::RunStarts(bool inBackground) {
    // Start may enable more components; they start in this same pass.
    std::vector<std::weak_ptr<Object>> later;
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        auto object = pendingStart_[i].lock();
        auto* c = static_cast<Component*>(object.get());
        // A component disabled before its start is dropped here; Enabled queues it again because
        // started_ is still false. One that was queued twice starts once.
        if (!c || c->destroyed() || c->started_ || !c->onEnabled_) continue;
        if (inBackground && !c->runInBackground) {
            later.push_back(pendingStart_[i]);
            continue;
        }
        // Set before Start runs, so disabling and re-enabling the component inside it does not
        // queue a second start.
        c->started_ = true;
        for (int list = 0; list < kStepLists; ++list)
            if (c->updateSlots_[list] >= 0) updates_[list].entries[c->updateSlots_[list]].started = true;
        c->Start();
    }
    pendingStart_ = std::move(later);
}

template <class F>
void Engine::ForEachUpdating(int list, F step) {
    ++walking_;
    // Components enabled during the walk join at the end and wait for the next frame.
    const std::size_t count = updates_[list].entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, because the step may enable a component and so move the vector's storage. Holes
        // have started false and are skipped without touching their null pointer.
        const UpdateEntry e = updates_[list].entries[i];
        if (e.started) step(*e.component);
    }
    // Only the outermost walk closes holes: compacting inside one would shift entries under its
    // index, and some would miss their step.
    if (--walking_ == 0)
        for (int l = 0; l < kStepLists; ++l)
            if (updates_[l].holes > 0) CompactUpdates(l);
}

void Engine::RunFixedSteps() {
    TimeState& t = time_;
    fixedAccumulator_ += t.deltaTime;
    int steps = 0;
    // The small allowance takes a step that rounding left just short. With a fixed step of 0.02
    // and 0.05 gathered, two steps run, 0.01 is left over and alpha becomes 0.5.
    while (fixedAccumulator_ + 1e-9 >= t.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        ForEachUpdating(kFixedUpdateList, [](Component& c) { c.FixedUpdate(); });
        // By index: a step may add a system (one made on first use).
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(t.fixedDeltaTime);
        fixedAccumulator_ -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0; // a long stall: drop the backlog
    const double alpha = t.fixedDeltaTime > 0 ? fixedAccumulator_ / t.fixedDeltaTime : 0;
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterFixedSteps(alpha);
}

void Engine::Enabled(Component& c) {
    c.onEnabled_ = true;
    for (int list = 0; list < kStepLists; ++list) {
        if (!(c.frameSteps_ & kListStep[list])) continue;
        // The slot lets Disabled find the entry without a search. A component that started earlier
        // can be stepped again at once; a new one waits until RunStarts sets its flag.
        c.updateSlots_[list] = static_cast<int>(updates_[list].entries.size());
        updates_[list].entries.push_back({&c, c.started_});
    }
    if (!c.started_) pendingStart_.push_back(c.weak_from_this());
    c.OnEnable();
}

void Engine::Disabled(Component& c) {
    c.onEnabled_ = false;
    for (int list = 0; list < kStepLists; ++list) {
        int& slot = c.updateSlots_[list];
        if (slot < 0) continue;
        UpdateList& u = updates_[list];
        u.entries[slot] = {nullptr, false};
        slot = -1;
        ++u.holes;
        // Compacting on every removal would make destroying many objects quadratic.
        if (walking_ == 0 && u.holes * 2 > u.entries.size()) CompactUpdates(list);
    }
    c.OnDisable();
}

// Closes the holes in place, keeping the order of enabling, and gives each component its new slot.
// Outside a walk, Disabled calls this once holes pass half the list: with 10 entries, at the sixth
// hole.
void Engine::CompactUpdates(int list) {
    UpdateList& u = updates_[list];
    std::size_t out = 0;
    for (const UpdateEntry& e : u.entries) {
        if (!e.component) continue;
        e.component->updateSlots_[list] = static_cast<int>(out);
        u.entries[out++] = e;
    }
    u.entries.resize(out);
    u.holes = 0;
}

// The queue holds weak references and keeps nothing alive. An object already gone or destroyed
// when the queue is drained is passed over, so asking twice does no harm.
void Engine::Destroy(GameObject& object) { pendingDestroy_.push_back(object.weak_from_this()); }
void Engine::Destroy(Component& component) { pendingDestroy_.push_back(component.weak_from_this()); }

void Engine::ProcessDestroys() {
    // OnDestroy may destroy more objects: drain until quiet.
    while (!pendingDestroy_.empty()) {
        std::vector<std::weak_ptr<Object>> batch;
        // Taken out whole, so that requests made by OnDestroy go into a fresh list instead of the
        // one being walked.
        batch.swap(pendingDestroy_);
        for (const auto& weak : batch) {
            std::shared_ptr<Object> o = weak.lock();
            if (!o || o->destroyed()) continue;
            if (auto* go = dynamic_cast<GameObject*>(o.get()))
                DestroyImmediate(*go);
            else if (auto* c = dynamic_cast<Component*>(o.get()))
                DestroyImmediate(*c);
        }
    }
}

void Engine::DestroyImmediate(GameObject& object) {
    if (object.destroyed()) return;
    object.Sleep();
    DestroyTree(object);
    // Destroyed components and children are still in their lists here, so the estimate covers the
    // whole tree.
    std::size_t bytes = HeapBytes(object);
    heap_.Keep(object.TakeFromParent(), bytes);
}

void Engine::DestroyTree(GameObject& object) {
    object.MarkDestroyed();
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        // Held by a shared pointer and reached by index, as OnDestroy may change the list.
        std::shared_ptr<Component> c = object.components_[i];
        DestroyComponentNow(*c);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        std::shared_ptr<GameObject> child = object.children_[i];
        DestroyTree(*child);
    }
}

// The component leaves the update lists first, then its sequences and invokes are stopped, and
// only then does OnDestroy run. It is marked destroyed last, so destroyed() is still false inside
// OnDisable and OnDestroy. One that was never awakened gets no OnDestroy.
void Engine::DestroyComponentNow(Component& c) {
    if (c.destroyed()) return;
    if (c.onEnabled_) Disabled(c);
    scheduler_.StopAll(c);
    scheduler_.CancelInvoke(c, {});
    if (c.awakened_) c.OnDestroy();
    c.MarkDestroyed();
    GameObject::MarkLiveChange();
}

void Engine::DestroyImmediate(Component& component) {
    if (component.destroyed()) return;
    DestroyComponentNow(component);
    auto& list = component.gameObject_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() != &component) continue;
        heap_.Keep(std::move(*it), kComponentBytes);
        list.erase(it);
        break;
    }
}

void Destroy(GameObject* object) {
    if (object) Engine::current().Destroy(*object);
}

void Destroy(Component* component) {
    if (component) Engine::current().Destroy(*component);
}

} // namespace wt
