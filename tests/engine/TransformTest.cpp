/*
 * Compares the world pose an object reports with one worked out independently from local values,
 * after each of a series of changes to a small hierarchy. Composed walks the parent links by
 * recursion and gives the expected pose; the loop reads the pose, applies a change and compares
 * the two.
 */
#include <functional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"

namespace wt {
namespace {

// Scale is kept per axis and not as a matrix, so a turned child under an unevenly scaled parent
// has no skew here.
struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// The world pose composed afresh from the local values, parent by parent.
WorldPose Composed(const Transform& t) {
    const Transform* p = t.parent();
    if (!p) return {t.localPosition(), t.localRotation(), t.localScale()};
    const WorldPose up = Composed(*p);
    // The order matters: the local position is scaled, then turned, then shifted by the parent.
    // Without rotation or scaling, a parent at {1, 2, 3} and a local position of {0, 1, 5} give
    // {1, 3, 8}.
    return {up.position + up.rotation * Vector3::Scale(up.scale, t.localPosition()), up.rotation * t.localRotation(),
            Vector3::Scale(up.scale, t.localScale())};
}

class TransformTest : public TestWorld {};

// World poses are kept between reads: every change along the parents, and every change of
// parent, must show in the next read of every object below it.
TEST_F(TransformTest, AKeptWorldPoseFollowsEveryChangeAlongItsParents) {
    GameObject* ground = MakeObject("Ground");
    GameObject* truck = MakeObject("Truck", ground);
    GameObject* crate = MakeObject("Crate", truck);
    GameObject* trailer = MakeObject("Trailer");
    ground->transform().SetPosition({1, 2, 3});
    truck->transform().SetLocalPosition({0, 1, 5});
    crate->transform().SetLocalPosition({0.5f, 0.5f, -2});
    trailer->transform().SetPosition({-10, 0, 0});
    // The changes add up, each working on the state left by those before it, so their order is
    // part of the test.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"the root moved",
         [&] {
             ground->transform().SetPosition({4, 0, -1});
         }},
        {"the root turned",
         [&] {
             ground->transform().SetLocalEulerAngles({0, 90, 0});
         }},
        {"the parent grew",
         [&] {
             truck->transform().SetLocalScale({2, 2, 2});
         }},
        {"the parent rotated",
         [&] {
             truck->transform().Rotate({0, 0, 1}, 30);
         }},
        {"it moved itself",
         [&] {
             crate->transform().SetLocalPosition({1, 0, 0});
         }},
        {"it changed parent", [&] { crate->SetParent(trailer, false); }},
        {"its new parent moved",
         [&] {
             trailer->transform().SetPosition({-10, 3, 7});
         }},
        {"its old parent moved",
         [&] {
             // The crate no longer hangs below the truck, so this move must leave its pose alone.
             truck->transform().SetPosition({50, 0, 0});
         }},
        {"its parent's root was put under another", [&] { trailer->SetParent(ground, true); }},
        {"the new grandparent moved",
         [&] {
             ground->transform().SetPosition({0, -5, 0});
         }},
        {"it became a root", [&] { crate->SetParent(nullptr, true); }},
        {"its old root moved",
         [&] {
             ground->transform().SetPosition({9, 9, 9});
         }},
    };
    for (const auto& [what, change] : changes) {
        (void)crate->transform().position(); // the kept pose is now the one before the change
        change();
        // Taken after the change and from local values only, so it holds whichever way SetParent
        // treats the old pose.
        const WorldPose want = Composed(crate->transform());
        EXPECT_EQ(crate->transform().position(), want.position) << what;
        EXPECT_EQ(crate->transform().rotation(), want.rotation) << what;
        EXPECT_EQ(crate->transform().lossyScale(), want.scale) << what;
        // Scaling the point {1, 1, 1} gives the scale itself, hence no separate multiplication.
        EXPECT_EQ(crate->transform().TransformPoint({1, 1, 1}), want.position + want.rotation * want.scale) << what;
    }
}

} // namespace
} // namespace wt
