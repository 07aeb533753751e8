#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>

#include "BenchEngine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "physics/Collider.h"
#include "physics/BoxCollider.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"
#include "physics/TerrainCollider.h"
#include "vehicle/VehicleController.h"

// Every allocation of the program is counted, so a benchmark can show a step that allocates.
// The replacements pair malloc with free, which GCC cannot tell once they are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> gAllocations{0};
} // namespace

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace wt {
namespace {

// Counts the volumes the jeep drives into, to show the run crosses them.
class Crossings : public Component {
public:
    int count = 0;
    void OnTriggerEnter(Collider&) override { ++count; }
};

GameObject* Place(const std::string& name, Vector3 at) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    return o;
}

// A rolling 400 m course: 101 x 101 samples, 4 m apart, centred on the origin.
void MakeCourse() {
    auto* terrain = Place("Course", {-200, 0, -200})->AddComponent<TerrainCollider>();
    terrain->columns = terrain->rows = 101;
    terrain->cellSize = 4;
    for (int j = 0; j < 101; ++j)
        for (int i = 0; i < 101; ++i) terrain->heights.push_back(0.6f * std::sin(i * 0.35f) * std::cos(j * 0.27f));
    terrain->Refresh();
}

// 200 rocks outside the jeep's circle and 50 checkpoint volumes across it.
void MakeScenery() {
    for (int k = 0; k < 200; ++k) {
        float angle = k * 0.0314f * 2, radius = 70 + (k % 7) * 15;
        auto* rock =
            Place("Rock", {radius * std::cos(angle), 0.5f, radius * std::sin(angle)})->AddComponent<BoxCollider>();
        rock->size = {2, 2, 2};
        rock->Refresh();
    }
    for (int k = 0; k < 50; ++k) {
        GameObject* volume = Place("Checkpoint", {(k % 10) * 8.0f - 36, 1, (k / 10) * 8.0f - 16});
        volume->SetTag("checkPoint");
        auto* box = volume->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {3, 3, 3};
        box->Refresh();
    }
}

VehicleController* MakeJeep() {
    GameObject* jeep = Place("Jeep", {0, 1.2f, 0});
    auto* rb = jeep->AddComponent<Rigidbody>();
    rb->SetMass(1500);
    rb->SetCenterOfMass({0, 0.4f, 0});
    rb->SetInterpolation(RigidbodyInterpolation::Interpolate);
    auto* box = jeep->AddComponent<BoxCollider>();
    box->size = {1.8f, 0.8f, 4.0f};
    box->center = {0, 0.9f, 0};
    box->Refresh();
    auto* vehicle = jeep->AddComponent<VehicleController>();
    vehicle->maxEngineTorque = 300;
    vehicle->finalDriveRatio = 7;
    vehicle->driveType = VehicleController::kAllWheelDrive;
    vehicle->maxSpeed = 40;
    for (float x : {-0.8f, 0.8f})
        for (float z : {1.4f, -1.4f}) {
            WheelSetup w;
            w.position = {x, 0.5f, z};
            w.steer = z > 0;
            vehicle->wheels.push_back(w);
        }
    return vehicle;
}

// One frame with exactly one 60 Hz physics step: the jeep's drive and wheel rays, the
// Bullet step, trigger bookkeeping and the interpolated pose.
void BM_PhysicsStepJeepOnCourse(benchmark::State& state) {
    BenchEngine bench;
    MakeCourse();
    MakeScenery();
    VehicleController* jeep = MakeJeep();
    auto* crossings = jeep->gameObject().AddComponent<Crossings>();
    bench.engine->input().SetAxis("Vertical", 1);
    bench.engine->input().SetAxis("Horizontal", 0.3f); // a circle through the volumes
    for (int i = 0; i < 180; ++i) bench.engine->Step();
    const long allocationsBefore = gAllocations.load();
    for (auto _ : state) bench.engine->Step();
    // The frame around the step (input, updates, late updates) counts too: all of it should be 0.
    state.counters["allocations_per_frame"] =
        static_cast<double>(gAllocations.load() - allocationsBefore) / static_cast<double>(state.iterations());
    state.counters["bodies"] = static_cast<double>(PhysicsWorld::Get().colliderCount());
    state.counters["kmh"] = jeep->speed();
    state.counters["crossings"] = crossings->count;
}
BENCHMARK(BM_PhysicsStepJeepOnCourse)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
} // namespace wt
