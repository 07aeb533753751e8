/*
 * Builds small scenes of colliders and bodies, steps the engine, and compares the poses,
 * velocities and ray hits that result with values worked out by hand. MakeBody supplies most of
 * the moving objects, while grounds come from fixture helpers or from a case's own lambda. Several
 * tests loop over a table of cases and call RestartEngine at the start of each round, so pointers
 * from one round must not be used in the next. Shape fields are plain data: code that edits them
 * on a live collider follows with Refresh or a move, and then steps or queries the world.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "physics/BoxCollider.h"
#include "physics/CapsuleCollider.h"
#include "physics/MeshCollider.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"
#include "physics/TerrainCollider.h"

namespace wt {
namespace {

class RigidbodyTest : public PhysicsTest {
protected:
    // Position, shape and body are all put on while the object is still detached, so Attach brings
    // it in complete and already at its starting pose. The Rigidbody pointer is taken before the
    // move, because detached must not be used afterwards; the caller gets a plain pointer and owns
    // nothing.
    template <class Shape>
    Rigidbody* MakeBody(const std::string& name, Vector3 at) {
        auto detached = MakeDetached(name);
        detached->transform().SetPosition(at);
        detached->AddComponent<Shape>();
        auto* rb = detached->AddComponent<Rigidbody>();
        Attach(std::move(detached));
        return rb;
    }
};

// Runs all nine pairs of three grounds and three shapes. The surface heights differ (0, 1 and 2),
// so a ground that ignored its own vertices, samples or transform would leave the body at the
// wrong height.
TEST_F(RigidbodyTest, EachShapeComesToRestOnEachKindOfGround) {
    struct Ground {
        const char* what;
        std::function<void(GameObject&)> make;
        float top; // the surface height under (0, 0)
    };
    const Ground grounds[] = {
        {"box",
         [](GameObject& g) {
             // One unit thick and centred at -0.5, so the top face lies at -0.5 + 0.5 = 0.
             g.AddComponent<BoxCollider>()->size = {40, 1, 40};
             g.transform().SetPosition({0, -0.5f, 0});
         },
         0},
        {"mesh",
         [](GameObject& g) {
             auto* m = g.AddComponent<MeshCollider>();
             m->vertices = {{-20, 1, -20}, {20, 1, -20}, {20, 1, 20}, {-20, 1, 20}};
             // Both triangles wind so that the cross product of their first two edges points up.
             // For 0, 2, 1 the edges are (40, 0, 40) and (40, 0, 0), which give (0, 1600, 0).
             // Swapping two indices would turn the face downwards.
             m->triangles = {0, 2, 1, 0, 3, 2};
             m->Refresh();
         },
         1},
        {"terrain",
         [](GameObject& g) {
             auto* t = g.AddComponent<TerrainCollider>();
             t->columns = 3;
             t->rows = 3;
             // Three samples 10 apart span 20 units, so the middle one lies at local 10 on both
             // axes. The heights list needs columns times rows entries, here 9.
             t->cellSize = 10;
             t->heights = {2, 2, 2, 2, 2, 2, 2, 2, 2};
             t->Refresh();
             g.transform().SetPosition({-10, 0, -10}); // the grid's middle sample under (0, 0)
         },
         2},
    };
    struct Body {
        const char* what;
        std::function<Rigidbody*(Vector3)> make;
        // MakeBody leaves the sizes at their defaults, so these follow the default shapes. A ball
        // on the terrain should end at 2 + 0.5 = 2.5, a capsule at 2 + 1 = 3.
        float restHeight; // origin above the surface
    };
    const Body bodies[] = {
        {"ball", [this](Vector3 at) { return MakeBody<SphereCollider>("Ball", at); }, 0.5f},
        {"box", [this](Vector3 at) { return MakeBody<BoxCollider>("Crate", at); }, 0.5f},
        {"capsule", [this](Vector3 at) { return MakeBody<CapsuleCollider>("Post", at); }, 1.0f},
    };
    for (const Ground& g : grounds) {
        for (const Body& b : bodies) {
            RestartEngine();
            g.make(*MakeObject("Ground"));
            // Three units up leaves even the capsule, which reaches 1 below its origin, clear of
            // the surface at the start. The body has to fall and land rather than begin in
            // contact.
            Rigidbody* body = b.make({0, g.top + 3, 0});
            body->SetAngularDrag(5); // a standing capsule must not tip over while it settles
            StepSeconds(3);
            EXPECT_NEAR(body->transform().position().y, g.top + b.restHeight, 0.03f) << b.what << " on " << g.what;
        }
    }
}

TEST_F(RigidbodyTest, DeactivatingOrDestroyingTheGroundDropsWhatRestsOnIt) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> remove;
    };
    const Case cases[] = {
        {"deactivated", [](GameObject& g) { g.SetActive(false); }},
        {"destroyed", [](GameObject& g) { Destroy(&g); }},
    };
    for (const Case& c : cases) {
        RestartEngine();
        GameObject* ground = MakeBox("Ground", {10, 1, 10}, {0, -0.5f, 0});
        Rigidbody* crate = MakeBody<BoxCollider>("Crate", {0, 1, 0});
        StepSeconds(1);
        // An ASSERT, since a crate that never came to rest on the ground would make the later fall
        // prove nothing. The ground's top is at 0 and the crate's half height is 0.5.
        ASSERT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
        c.remove(*ground);
        StepSeconds(1);
        EXPECT_LT(crate->transform().position().y, -2) << c.what;
        // The crate still has its box at this point, so the expected zero means that this count
        // leaves out colliders that belong to a body.
        EXPECT_EQ(world().colliderCount(), 0u) << c.what;
    }
}

TEST_F(RigidbodyTest, ABodyLosesTheShapeOfAColliderThatIsDisabledOrDestroyed) {
    struct Case {
        const char* what;
        std::function<void(Collider&)> remove;
    };
    const Case cases[] = {
        {"disabled", [](Collider& c) { c.SetEnabled(false); }},
        {"destroyed", [](Collider& c) { Destroy(&c); }},
    };
    for (const Case& c : cases) {
        RestartEngine();
        MakeGround();
        // The crate starts at y = 1 and the keel's ball reaches 1.5 below its origin, so the ball
        // begins half a unit inside the ground and has to be pushed out before the crate rests at
        // 1.5.
        Rigidbody* crate = MakeBody<BoxCollider>("Crate", {0, 1, 0});
        auto* keel = crate->gameObject().AddComponent<SphereCollider>();
        keel->center = {0, -1, 0}; // a ball hanging under the box
        // The centre is changed after the collider went onto a live object; Refresh passes the new
        // offset on to the body's shape.
        keel->Refresh();
        StepSeconds(1);
        ASSERT_NEAR(crate->transform().position().y, 1.5f, 0.03f) << c.what;
        c.remove(*keel);
        StepSeconds(1);
        EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f) << c.what << ": it sits on its box alone";
        EXPECT_EQ(crate->parts().size(), 1u) << c.what;
        RaycastHit hit;
        // The height alone could come out right with a stale shape left behind. The ray from above
        // checks that the collider found in the world is the one part the body still lists.
        ASSERT_TRUE(world().Raycast({0, 5, 0}, {0, -1, 0}, 10, hit)) << c.what;
        EXPECT_EQ(hit.collider, crate->parts().front()) << c.what;
    }
}

TEST_F(RigidbodyTest, AKinematicBodyFollowsItsTransformAndPushesWhatIsInTheWay) {
    auto* pusher = MakeBody<BoxCollider>("Pusher", {0, 0, 0});
    pusher->SetKinematic(true);
    Rigidbody* ball = MakeBody<SphereCollider>("Ball", {0, 0, 3});
    // There is no ground here, so without this the ball would fall out of the pusher's path before
    // being reached.
    ball->SetUseGravity(false);
    for (int frame = 1; frame <= 120; ++frame) {
        // The pusher covers 120 * 0.05 = 6 units. Box and ball both reach 0.5 from their centres,
        // so they touch when the pusher is at z = 2, on frame 40, and from then on the ball has to
        // stay ahead.
        pusher->transform().SetPosition({0, 0, frame * 0.05f});
        Step();
    }
    EXPECT_FLOAT_EQ(pusher->transform().position().z, 6);
    EXPECT_FLOAT_EQ(pusher->position().z, 6) << "the body is where its transform is";
    EXPECT_GT(ball->transform().position().z, 6.4f) << "pushed ahead of the box";
}

// Compares the transform, which is what gets shown, with the body's simulated position. Both must
// agree when interpolation is off, and the transform must trail in at least one frame when it is
// on.
TEST_F(RigidbodyTest, InterpolationShowsThePoseBetweenTheLastTwoSteps) {
    struct Case {
        RigidbodyInterpolation mode;
        bool between;
    };
    for (Case c : {Case{RigidbodyInterpolation::None, false}, Case{RigidbodyInterpolation::Interpolate, true}}) {
        RestartEngine();
        Rigidbody* ball = MakeBody<SphereCollider>("Ball", {0, 0, 0});
        ball->SetUseGravity(false);
        ball->SetInterpolation(c.mode);
        ball->SetVelocity({0, 0, 10});
        int lagging = 0;
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            float shown = ball->transform().position().z, simulated = ball->position().z;
            EXPECT_LE(shown, simulated);
            // At 10 units per second a physics step of 0.02 s covers 0.2 units, which is the
            // furthest the shown pose may trail. The extra 1e-4 absorbs float rounding.
            EXPECT_GT(shown, simulated - 10 * 0.02f - 1e-4f) << "never more than a step behind";
            if (shown < simulated - 1e-4f) ++lagging;
        }
        EXPECT_EQ(lagging > 0, c.between) << static_cast<int>(c.mode);
    }
}

TEST_F(RigidbodyTest, MovingTheTransformMovesTheBodyAndTeleportAlsoStopsIt) {
    MakeGround();
    Rigidbody* ball = MakeBody<SphereCollider>("Ball", {0, 0.5f, 0});
    // With interpolation on, the body also writes the transform. A move made from outside must win
    // over that and must not be blended with the old pose.
    ball->SetInterpolation(RigidbodyInterpolation::Interpolate);
    StepSeconds(0.5);
    ball->SetVelocity({4, 0, 0});
    ball->transform().SetPosition({10, 0.5f, 0});
    Step();
    // At 4 units per second one frame adds less than 0.1 to x, so 0.2 leaves room for the motion
    // but not for a return to the old place.
    EXPECT_NEAR(ball->position().x, 10, 0.2f);
    EXPECT_NEAR(ball->velocity().x, 4, 0.3f) << "a moved body keeps its velocity";

    ball->Teleport({-5, 0.5f, 2}, Quaternion::identity());
    // Checked without a Step in between: Teleport has to set transform and velocity at once. The
    // check after the next Step shows that the pose is not blended from the old place near x = 10.
    EXPECT_EQ(ball->transform().position(), (Vector3{-5, 0.5f, 2}));
    EXPECT_EQ(ball->velocity(), Vector3::zero());
    Step();
    EXPECT_NEAR(ball->transform().position().x, -5, 1e-3f);
}

TEST_F(RigidbodyTest, RaysHitSolidsAndTriggersOnlyWhenAsked) {
    GameObject* ground = MakeGround();
    // Four units tall and centred at y = 2, the trigger spans 0 to 4. A ray from y = 10 therefore
    // meets its top after 6 units if triggers count, and the ground after 10 if they do not.
    GameObject* volume = MakeBox("Volume", {4, 4, 4}, {0, 2, 0}, {}, true);
    Rigidbody* crate = MakeBody<BoxCollider>("Crate", {6, 0.5f, 0});
    Step();
    RaycastHit hit;
    ASSERT_TRUE(world().Raycast({0, 10, 0}, {0, -1, 0}, 100, hit));
    EXPECT_EQ(&hit.collider->gameObject(), ground);
    EXPECT_NEAR(hit.distance, 10, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-5f);
    ASSERT_TRUE(world().Raycast({0, 10, 0}, {0, -1, 0}, 100, hit, true));
    EXPECT_EQ(&hit.collider->gameObject(), volume);
    EXPECT_NEAR(hit.point.y, 4, 1e-4f);
    ASSERT_TRUE(world().Raycast({6, 10, 0}, {0, -1, 0}, 100, hit));
    EXPECT_EQ(hit.collider->attachedRigidbody(), crate);
    EXPECT_FALSE(world().Raycast({0, 10, 0}, {0, 1, 0}, 100, hit)) << "nothing above";
}

// A static collider keeps its pose until something along its parents moves: a move of a parent, a
// change of parent and a move of its own must each carry it along.
TEST_F(RigidbodyTest, AStaticColliderFollowsEveryMoveAlongItsParents) {
    GameObject* gate = MakeObject("Gate");
    GameObject* post = MakeBox("Post", {1, 1, 1}, {0, 0, 0});
    // The false keeps the local position instead of the world one. That is why the post, at local
    // zero, lands at z = 20 once it is put under the object there.
    post->SetParent(gate, false);
    GameObject* elsewhere = MakeObject("Elsewhere");
    elsewhere->transform().SetPosition({0, 0, 20});
    RaycastHit hit;
    // Steps first so that pending moves reach the world, then drops a ray at (x, z). There is no
    // ground, so a miss gives false, and a hit counts only when it is the post itself.
    auto postAt = [&](float x, float z) {
        Step();
        return world().Raycast({x, 10, z}, {0, -1, 0}, 100, hit) && &hit.collider->gameObject() == post;
    };
    EXPECT_TRUE(postAt(0, 0));
    gate->transform().SetPosition({5, 0, 0});
    EXPECT_TRUE(postAt(5, 0)) << "its parent moved";
    EXPECT_FALSE(postAt(0, 0));
    post->SetParent(elsewhere, false);
    EXPECT_TRUE(postAt(0, 20)) << "it changed parent";
    post->transform().SetLocalPosition({-3, 0, 0});
    EXPECT_TRUE(postAt(-3, 20)) << "it moved itself";
    elsewhere->transform().SetPosition({0, 0, 30});
    EXPECT_TRUE(postAt(-3, 30)) << "its new parent moved";
    gate->transform().SetPosition({-5, 0, 0});
    EXPECT_TRUE(postAt(-3, 30)) << "its old parent moved: it stays";
    GameObject* yard = MakeObject("Yard");
    elsewhere->SetParent(yard, false);
    // The chain is now yard, elsewhere, post. Elsewhere sits at z = 30 and the yard adds 10, so
    // the post must be at 40 although neither it nor its direct parent was moved.
    yard->transform().SetPosition({0, 0, 10});
    EXPECT_TRUE(postAt(-3, 40)) << "its parent went under another object, which moved";
}

TEST_F(RigidbodyTest, BadShapeDataIsLoggedAndKeepsWhatIsUsable) {
    auto* terrain = MakeObject("Hills")->AddComponent<TerrainCollider>();
    terrain->columns = 3;
    terrain->rows = 3;
    // Three samples for a 3 x 3 grid leave no usable surface, so the whole terrain stays out of
    // the world.
    terrain->heights = {0, 1, 2};
    terrain->Refresh();
    EXPECT_TRUE(LogContains("heights holds 3 samples; 3 x 3 needs 9", LogType::Error));
    EXPECT_FALSE(terrain->inWorld());

    auto* mesh = MakeObject("Rock")->AddComponent<MeshCollider>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // Seven indices hold two faults at once: the triangle 0, 1, 7 names a vertex beyond the three
    // given, and the last 2 is left over. Just 0, 1, 2 is usable, and it alone keeps the mesh in
    // the world.
    mesh->triangles = {0, 1, 2, 0, 1, 7, 2};
    mesh->Refresh();
    EXPECT_TRUE(LogContains("not a multiple of 3", LogType::Error));
    EXPECT_TRUE(LogContains("1 triangle(s) name a missing or bad vertex", LogType::Error));
    EXPECT_TRUE(mesh->inWorld()) << "the good triangle stays";

    auto* box = MakeObject("Flat")->AddComponent<BoxCollider>();
    box->size = {1, 0, std::nanf("")};
    box->Refresh();
    EXPECT_TRUE(LogContains("size.y is 0.000000", LogType::Error));
    EXPECT_TRUE(box->inWorld());
    // Stepping on with the repaired shapes in place checks that the simulation copes with what was
    // kept.
    StepSeconds(0.5);
}

} // namespace
} // namespace wt
