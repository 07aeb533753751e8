/*
 * Times the drawing of one 1280x720 view of a generated outdoor scene at two quality levels. The
 * benchmark installs an offscreen renderer, sets the quality level, builds the scene through
 * BuildCourse, steps the engine once and draws one untimed frame. Only then does the timed loop
 * start, so it measures repeated draws of an unchanged scene and none of the set-up.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "BenchEngine.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "render/Camera.h"
#include "render/Light.h"
#include "render/MeshRenderer.h"
#include "render/RenderSettings.h"
#include "render/RenderSystem.h"
#include "render/RenderTexture.h"
#include "render/Terrain.h"

namespace wt {
namespace {

// Creates one object with a mesh of the given primitive. Only the spheres of the course pass
// detail as true.
void Shape(PrimitiveType type, Vector3 at, Vector3 scale, Color color, bool detail = false) {
    GameObject* o = GameObject::Create("Shape");
    o->transform().SetPosition(at);
    o->transform().SetLocalScale(scale);
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = type;
    r->color = color;
    r->detail = detail;
}

// A winding track over 512 m of hills, lined with 2,000 shapes: trees (trunk and
// crown), rocks, bushes, fence posts and marker capsules. Returns the camera.
Camera& BuildCourse() {
    auto* ground = GameObject::Create("Ground")->AddComponent<Terrain>();
    ground->resolution = 256;
    ground->size = {512, 30, 512};
    ground->seed = 11;
    ground->transform().SetPosition({-256, -15, -256});
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->transform().SetEulerAngles({50, -30, 0});
    GameObject::Create("Air")->AddComponent<RenderSettings>();

    int made = 0;
    // Five steps add 12 shapes, because a tree counts as two and both sides of the track are
    // filled. After 166 such rounds made is 1992, and the next three steps add 4, 2 and 2, so the
    // loop ends at exactly 2000.
    for (int i = 0; made < 2000; ++i) {
        const float t = i * 0.9f;
        const Vector3 track{std::sin(t * 0.05f) * 60, 0, -240 + t * 1.2f};
        for (float side : {-1.0f, 1.0f}) {
            // The distance from the track's centre line cycles from 6 to 10 with the same index
            // that picks the shape, so each kind keeps its own distance.
            Vector3 edge = track + Vector3{side * (6 + (i % 5)), 0, 0};
            edge.y = ground->SampleHeight(edge.x, edge.z);
            switch (i % 5) {
            case 0:
                Shape(PrimitiveType::Cylinder, edge + Vector3{0, 1.5f, 0}, {0.5f, 3, 0.5f}, {0.4f, 0.25f, 0.1f});
                Shape(PrimitiveType::Cone, edge + Vector3{0, 4.5f, 0}, {3, 4, 3}, {0.1f, 0.45f, 0.15f});
                made += 2;
                break;
            case 1:
                Shape(PrimitiveType::Box, edge, {1.5f, 1, 1.2f}, {0.5f, 0.5f, 0.5f});
                ++made;
                break;
            case 2:
                Shape(PrimitiveType::Sphere, edge, {2, 1.4f, 2}, {0.2f, 0.55f, 0.2f}, true);
                ++made;
                break;
            case 3:
                Shape(PrimitiveType::Box, edge + Vector3{0, 0.6f, 0}, {0.2f, 1.2f, 0.2f}, {0.6f, 0.5f, 0.3f});
                ++made;
                break;
            default:
                Shape(PrimitiveType::Capsule, edge + Vector3{0, 1, 0}, {0.6f, 1, 0.6f}, {1, 0.4f, 0});
                ++made;
                break;
            }
        }
    }
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // The track starts at x 0, z -240, so the camera stands ten units before it and five above the
    // ground.
    camera->transform().SetPosition({0, ground->SampleHeight(0, -250) + 5, -250});
    camera->transform().SetEulerAngles({12, 0, 0});
    return *camera;
}

void BM_CourseView1280x720(benchmark::State& state) {
    BenchEngine world;
    Renderer& renderer = RenderSystem::Install(*world.engine, Renderer::Mode::Offscreen).renderer();
    Application::SetQualityLevel(static_cast<int>(state.range(0)));
    Camera& camera = BuildCourse();
    world.engine->Step();
    RenderTexture view(1280, 720);
    renderer.Render(camera, view); // builds the terrain and shape meshes
    renderer.Finish();
    for (auto _ : state) {
        renderer.Render(camera, view);
        // Finish belongs inside the timed loop so that its cost is counted with the frame it
        // follows.
        renderer.Finish();
    }
    // A rate counter is divided by the elapsed time, which turns the iteration count into frames
    // per second.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["shapesDrawn"] = static_cast<double>(renderer.lastShapeCount());
    state.SetLabel(Application::qualityNames()[Application::GetQualityLevel()]);
}
// Runs quality level 2 first, then level 0. Real time is used because CPU time would leave out any
// time the thread spends waiting.
BENCHMARK(BM_CourseView1280x720)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace wt
