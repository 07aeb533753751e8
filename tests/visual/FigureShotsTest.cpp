/*
 * Checks in pictures that animated figures from the shipped scenes move where a player can see it.
 * Each test loads one branch, calls FaceCamera on it, takes shots at different moments and
 * compares them inside a box on the screen, so changes elsewhere do not count. The boxes are in
 * pixels and therefore worked out from the size of a shot already taken. Where a changed picture
 * would not prove the pose, transform positions are checked as well.
 */
#include "ShippedScene.h"
#include "engine/Animation.h"
#include "engine/Animator.h"
#include "game/GorrilaDeath.h"

namespace wt {
namespace {

class FigureShotsTest : public ShippedScene {};

TEST_F(FigureShotsTest, TheBigGorillaRoarsVisiblyInsideHisScreenBox) {
    GameObject& big = LoadBranch(1, "BigGorilla/Scene/Big");
    big.transform().SetLocalScale({1.6f, 1.6f, 1.6f});
    auto* animation = big.GetComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    FaceCamera(big, 9, 1.8f);
    animation->Play("Idle");
    StepSeconds(0.5);
    const RgbImage rest = Shot("gorilla_rest");
    // Taken from the resting pose and used for the later shots too, so the comparisons cover the
    // same pixels.
    const Box box = ScreenBox(big, rest.width, rest.height);
    // Guards the checks below: in an empty or tiny box a measured change would say little.
    ASSERT_GT(box.area(), 1000);

    animation->Play("Roar");
    StepSeconds(0.8); // arms up, mouth open
    const RgbImage roar = Shot("gorilla_roar");
    EXPECT_GT(Changed(rest, roar, box), 0.08);
    animation->Play("ChestBeat");
    StepSeconds(0.6);
    // Compared with the roar and not with the rest, so the two clips must also look different from
    // each other.
    EXPECT_GT(Changed(roar, Shot("gorilla_chestbeat"), box), 0.04);
}

TEST_F(FigureShotsTest, ARunIntoGorillaIsKnockedOverAndLies) {
    GameObject& gorilla = LoadBranch(1, "Scenery/Gorilla_0", true);
    FaceCamera(gorilla, 7, 1.0f);
    const RgbImage before = Shot("gorilla_before_death");
    const Box box = ScreenBox(gorilla, before.width, before.height);
    gorilla.GetComponent<GorrilaDeath>()->Gorilla_Death();
    StepSeconds(2.5);
    const RgbImage after = Shot("gorilla_after_death");
    EXPECT_GT(Changed(before, after, box), 0.1);
    // Lying: nothing of him stands higher than his knees did.
    float top = 0;
    // A lambda cannot name itself, so it is handed in as self to walk down the children.
    auto visit = [&](auto&& self, Transform& t) -> void {
        // Measures the origin of each transform, not its mesh, against the gorilla's root, so the
        // height of the ground in the scene does not matter. Parts below the root leave top at 0.
        top = std::max(top, t.position().y - gorilla.transform().position().y);
        for (int i = 0; i < t.childCount(); ++i) self(self, *t.GetChild(i));
    };
    visit(visit, gorilla.transform());
    EXPECT_LT(top, 1.4f);
}

TEST_F(FigureShotsTest, AGiraffeLowersItsNeckToEat) {
    GameObject& herd = LoadBranch(2, "HerdRoot/Herd");
    auto* animation = herd.GetComponent<Animation>();
    animation->SetEnabled(true); // as the crossing enables it
    animation->groundSpeed = 4;
    FaceCamera(herd, 14, 2.5f);
    StepSeconds(0.4);
    const RgbImage walking = Shot("giraffe_walk");
    const Box box = ScreenBox(herd, walking.width, walking.height);
    animation->Play("Eating");
    StepSeconds(2.5); // the neck down at the grass
    const RgbImage eating = Shot("giraffe_eating");
    EXPECT_GT(Changed(walking, eating, box), 0.05);
    const Transform& head = *herd.transform().Find("Giraffe_0/Body/Neck1/Neck2/Neck3/Head");
    // The picture can change through any movement of the herd; the head's height above the herd's
    // root is what shows that the neck is down.
    EXPECT_LT(head.position().y - herd.transform().position().y, 1.5f);
}

TEST_F(FigureShotsTest, TheCheckPostGateOpensWhenItsAnimatorIsEnabled) {
    GameObject& gate = LoadBranch(3, "CheckPost/Gate");
    auto* animator = gate.GetComponent<Animator>();
    // The animator has to start disabled, so that the first shot shows the gate shut and enabling
    // it is what opens it.
    ASSERT_FALSE(animator->enabled());
    FaceCamera(gate, 14, 1.5f);
    StepSeconds(1);
    const RgbImage closed = Shot("gate_closed");
    const Transform* arm = gate.transform().Find("Arm");
    ASSERT_TRUE(arm);
    const Vector3 farEnd{10.5f, 0, 0}; // the arm's tip, ten metres and more out from its hinge
    // Worked out while the gate is shut: end keeps the pixel of the closed tip, and the 60 by 30
    // pixel box around it is where the picture must change once the arm has left.
    const auto end = PixelOf(arm->TransformPoint(farEnd), closed.width, closed.height);
    animator->SetEnabled(true);
    StepSeconds(2.5);
    const RgbImage open = Shot("gate_open");
    // The arm's far end has swung up out of the road.
    EXPECT_GT(arm->TransformPoint(farEnd).y, 6.0f);
    EXPECT_GT(Changed(closed, open, {end[0] - 30, end[1] - 15, end[0] + 30, end[1] + 15}), 0.2);
}

TEST_F(FigureShotsTest, TheGirlsLegsMoveBetweenTwoWalkFramesAtTheSamePlace) {
    GameObject& girl = LoadBranch(0, "Girl/Figure");
    auto* animator = girl.GetComponent<Animator>();
    FaceCamera(girl, 4, 0.9f);
    girl.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0)); // walking across the view
    animator->SetBool("walk", true);
    animator->groundSpeed = 1.2f;
    StepSeconds(0.5);
    // She walks on the spot, with groundSpeed given by hand. The unchanged position shows that the
    // difference between the shots comes from her pose and not from travel.
    const Vector3 place = girl.transform().position();
    const RgbImage first = Shot("girl_walk_a");
    StepSeconds(0.45); // about half a stride on
    const RgbImage second = Shot("girl_walk_b");
    EXPECT_EQ(girl.transform().position(), place);
    const Transform& pelvis = *girl.transform().Find("Pelvis");
    const auto hip = PixelOf(pelvis.position(), first.width, first.height);
    const auto feet = PixelOf(girl.transform().position(), first.width, first.height);
    // Rows count downwards, so the box runs from the hip to 10 pixels below the feet and 60 pixels
    // to either side. What moves above the hip is left out.
    const Box legs{hip[0] - 60, hip[1], hip[0] + 60, feet[1] + 10};
    EXPECT_GT(Changed(first, second, legs), 0.04);
}

} // namespace
} // namespace wt
