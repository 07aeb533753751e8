#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchEngine.h"
#include "engine/Animation.h"
#include "engine/AudioMixer.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Subscription.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Sequence.h"
#include "engine/Transform.h"

namespace wt {
namespace {

// A component with an empty per-frame step: the cost is the engine's walk alone.
class Idle : public Component {
public:
    void Update() override {}
    void OnRaise() { ++raised; }
    int raised = 0;
};

std::vector<Idle*> MakeIdle(int count) {
    std::vector<Idle*> out;
    for (int i = 0; i < count; ++i) out.push_back(GameObject::Create("Idle")->AddComponent<Idle>());
    return out;
}

Sequence WaitForever() { co_await WaitForSeconds(1e9); }

void BM_FrameWith10kComponents(benchmark::State& state) {
    BenchEngine world;
    MakeIdle(10000);
    world.engine->Step(); // their Start
    for (auto _ : state) world.engine->Step();
}
BENCHMARK(BM_FrameWith10kComponents)->Unit(benchmark::kMicrosecond);

void BM_FrameWith1000WaitingSequences(benchmark::State& state) {
    BenchEngine world;
    for (Idle* c : MakeIdle(10))
        for (int i = 0; i < 100; ++i) c->StartCoroutine(WaitForever());
    world.engine->Step();
    for (auto _ : state) world.engine->Step();
}
BENCHMARK(BM_FrameWith1000WaitingSequences)->Unit(benchmark::kMicrosecond);

void BM_RaiseEventWith100Handlers(benchmark::State& state) {
    BenchEngine world;
    Event<> event;
    std::vector<Idle*> handlers = MakeIdle(100);
    for (Idle* c : handlers) event.Add(c, &Idle::OnRaise);
    for (auto _ : state) event.Invoke();
    benchmark::DoNotOptimize(handlers.front()->raised);
}
BENCHMARK(BM_RaiseEventWith100Handlers)->Unit(benchmark::kNanosecond);

// A scene's worth of listeners subscribing and letting go, as enabling and disabling does.
void BM_Subscribe100HandlersAndLetGo(benchmark::State& state) {
    BenchEngine world;
    Event<> event;
    std::vector<Idle*> handlers = MakeIdle(100);
    std::vector<Subscription> held(handlers.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < handlers.size(); ++i) held[i] = event.Add(handlers[i], &Idle::OnRaise);
        for (Subscription& s : held) s.Reset();
    }
    benchmark::DoNotOptimize(event.size());
}
BENCHMARK(BM_Subscribe100HandlersAndLetGo)->Unit(benchmark::kMicrosecond);

void BM_FrameWriting20Prefs(benchmark::State& state) {
    BenchEngine world;
    std::vector<std::string> keys;
    for (int i = 0; i < 20; ++i) keys.push_back("bench.key" + std::to_string(i));
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (const std::string& key : keys) PlayerPrefs::SetInt(key, frame);
        world.engine->Step(); // commits at the end of the frame
    }
}
BENCHMARK(BM_FrameWriting20Prefs)->Unit(benchmark::kMicrosecond);

// Audio sources ask for the mixer several times each a frame; other systems stand before it.
class OtherSystem : public EngineSystem {};

void BM_MixerLookupBehind8Systems(benchmark::State& state) {
    BenchEngine world;
    for (int i = 0; i < 8; ++i) world.engine->AddSystem(std::make_shared<OtherSystem>());
    AudioMixer::Current();
    for (auto _ : state) benchmark::DoNotOptimize(AudioMixer::Current().volume());
}
BENCHMARK(BM_MixerLookupBehind8Systems)->Unit(benchmark::kNanosecond);

// The world position of an object the given number of parents deep, as colliders ask each step.
void BM_WorldPositionAtDepth(benchmark::State& state) {
    BenchEngine world;
    GameObject* object = GameObject::Create("Root");
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* child = GameObject::Create("Child");
        child->SetParent(object, false);
        child->transform().SetLocalPosition({1, 0, 0});
        child->transform().SetLocalEulerAngles({0, 10, 0});
        object = child;
    }
    for (auto _ : state) benchmark::DoNotOptimize(object->transform().position());
}
BENCHMARK(BM_WorldPositionAtDepth)->Arg(2)->Arg(8)->Unit(benchmark::kNanosecond);

// One frame's sampling of 100 walking characters, each a rig of 16 joints keyed in
// rotation (four keys a cycle, as the walk clips are) and a bobbing pelvis.
void BM_Sample100Rigs(benchmark::State& state) {
    BenchEngine world;
    std::filesystem::create_directories(world.engine->options().assetsDir / "Clips");
    AnimationClip walk;
    walk.name = "Walk";
    walk.loop = true;
    for (int j = 0; j < 16; ++j) {
        AnimationTrack t;
        t.path = "Joint" + std::to_string(j);
        t.property = "rotation";
        for (int k = 0; k <= 4; ++k)
            t.keys.push_back({k * 0.25f,
                              {static_cast<float>(k % 2 ? 25 : -25), static_cast<float>(j), 0},
                              "",
                              KeyInterpolation::Smooth});
        walk.tracks.push_back(t);
    }
    AnimationTrack bob;
    bob.path = "Joint0";
    bob.property = "position";
    bob.keys = {{0, {0, 1, 0}, "", KeyInterpolation::Linear},
                {0.5f, {0, 1.05f, 0}, "", KeyInterpolation::Linear},
                {1, {0, 1, 0}, "", KeyInterpolation::Linear}};
    walk.tracks.push_back(bob);
    walk.Prepare();
    // Shared through a clip file, as every figure of a kind shares its clips.
    std::ofstream(world.engine->options().assetsDir / "Clips" / "Walk.json")
        << nlohmann::json{{"clips", {FieldCodec<AnimationClip>::Write(walk)}}}.dump();
    std::vector<Animation*> rigs;
    for (int i = 0; i < 100; ++i) {
        GameObject* rig = GameObject::Create("Rig");
        for (int j = 0; j < 16; ++j) GameObject::Create("Joint" + std::to_string(j))->SetParent(rig, false);
        auto* a = rig->AddComponent<Animation>();
        a->library = "Clips/Walk";
        if (!a->Play("Walk")) {
            state.SkipWithError("the walk clip did not load");
            return;
        }
        rigs.push_back(a);
    }
    world.engine->Step();
    for (auto _ : state)
        for (Animation* a : rigs) a->LateUpdate();
}
BENCHMARK(BM_Sample100Rigs)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace wt
