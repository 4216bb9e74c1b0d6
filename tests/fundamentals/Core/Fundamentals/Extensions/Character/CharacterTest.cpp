/*
 * These tests run a physics-driven character in simulated time: walking, landing and jumping, a
 * ragdoll that shadows its animated skeleton, and a demo body that turns towards a pull. The
 * fixture registers the ragdoll's content and lays a floor; each test spawns a walker, writes to
 * its input component or switches the ragdoll, steps frames and reads the bodies. An enabled
 * ragdoll component means kinematic bones that follow the skeleton, a disabled one means free
 * bodies. Changes made through input or transforms show up after frames have run.
 */
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Physics/ConstantForce.h"
#include "engine/Physics/Physics.h"
#include "fundamentals/Core/Fundamentals/Extensions/Character/CharacterBasicController.h"
#include "fundamentals/Core/Fundamentals/Extensions/Character/CharacterGravityPhysicsExample.h"
#include "fundamentals/Core/Fundamentals/Extensions/Character/CharacterRagdollPhysics.h"
#include "fundamentals/Core/Fundamentals/Standards/AvatarInputStandard/AvatarOverallInput.h"
#include "tests/Support/EngineTest.h"

using namespace engine;
using namespace Fundamentals;

namespace {

class CharacterTest : public EngineTest {
protected:
    // The floor is 10 m wide with its top at y = 0, so its edge lies at x = 5. In the ragdoll,
    // Tail is the one body without a namesake in the walker's skeleton, and Hand is the one body
    // without a collider; tests below rely on both.
    CharacterTest() {
        ContentFiles::provide("test/ragdoll.yaml", R"(
children:
  Hips:
    Rigidbody: {useGravity: false}
    BoxCollider: {size: 0.3}
    children:
      UpperArm:
        position: [0.3, 0, 0]
        Rigidbody: {useGravity: false}
        BoxCollider: {size: 0.2}
        children:
          Forearm:
            position: [0.3, 0, 0]
            Rigidbody: {useGravity: false}
            BoxCollider: {size: 0.2}
            children:
              Hand: {position: [0.3, 0, 0], Rigidbody: {useGravity: false}}
      Tail: {position: [0, -0.3, 0], Rigidbody: {useGravity: false}, BoxCollider: {size: 0.1}}
)");
        // Without friction the walker keeps exactly the speed that it is given.
        spawnFromText(
            "{name: Floor, position: [0, -0.5, 0], BoxCollider: {size: [10, 1, 10], material: {staticFriction: 0, "
            "dynamicFriction: 0, frictionMix: Minimum}}}");
    }

    // The capsule's centre is 0.9 up and its height 1.8, so the object's position is at the feet:
    // y = 0 stands on the floor and y = 1 starts a metre above it. Frozen rotation keeps physics
    // from tipping it over.
    static Ref<SceneObject> walker(Vec3 position = {0, 1, 0}, bool withRagdoll = false) {
        std::string yaml = R"(
AvatarOverallInput:
  Inputs: [{key: Jump}, {key: Movement, value: {Type: Direction}}]
Rigidbody: {mass: 70, frozen: {rotationX: true, rotationY: true, rotationZ: true}}
CapsuleCollider: {center: [0, 0.9, 0], height: 1.8, radius: 0.3}
CharacterBasicController:
)";
        // The skeleton repeats the ragdoll's bone names and offsets from Hips to Hand, so each of
        // these bones has a counterpart to follow. The text continues the same top-level mapping,
        // so `children` must start in the first column.
        if (withRagdoll)
            yaml += R"(children:
  Skeleton:
    children:
      Hips:
        position: [0, 1, 0]
        children: {UpperArm: {position: [0.3, 0, 0], children: {Forearm: {position: [0.3, 0, 0], children: {Hand: {position: [0.3, 0, 0]}}}}}}
  Body: {CharacterRagdollPhysics: {RagdollPrefab: test/ragdoll.yaml, RagdollRootBonePath: Hips, AnimatorRootBone: Skeleton}}
)";
        const Ref<SceneObject> made = spawnFromText(yaml);
        made->transform().setPosition(position);
        return made;
    }

    static Ref<CharacterRagdollPhysics> ragdollOf(const Ref<SceneObject>& character) {
        return character->transform().find("Body")->getComponent<CharacterRagdollPhysics>();
    }
};

TEST_F(CharacterTest, ItWalksAlongTheViewHeadingWhateverThePitch) {
    const Ref<SceneObject> character = walker();
    AvatarOverallInput& avatar = *character->getComponent<AvatarOverallInput>();
    // A yaw of 90 degrees makes +x the forward direction, and the pitch of 35 must not matter.
    avatar.LookRotation = Quat::euler(35, 90, 0);
    // Long enough to drop the one metre to the floor, about 0.45 s, before walking begins.
    run(0.5s);
    avatar.input("Movement").Direction = {0, 1};
    run(0.5s);
    const Vec3 velocity = character->getComponent<Rigidbody>()->velocity();
    // The full 2 m/s must point along x. A heading that kept its pitch would leave about 2 * cos
    // 35 = 1.64.
    EXPECT_NEAR(velocity.x, 2, 1e-3f);
    EXPECT_NEAR(velocity.z, 0, 1e-3f);
    // The body takes over the yaw of the view but none of its pitch.
    EXPECT_TRUE(isNear(character->transform().eulerAngles(), {0, 90, 0}, 0.01f));
}

TEST_F(CharacterTest, LeavingTheGroundAndLandingAreEachReportedOnce) {
    // Half a metre from the edge, so that one second at 2 m/s carries the character well beyond
    // it.
    const Ref<SceneObject> character = walker({4.5f, 0, 0});
    CharacterBasicController& controller = *character->getComponent<CharacterBasicController>();
    int landings = 0, takeOffs = 0;
    const Connection landed = controller.OnLand.connect([&] { ++landings; });
    const Connection tookOff = controller.OnAirborne.connect([&] { ++takeOffs; });
    run(0.5s);
    EXPECT_TRUE(controller.IsGrounded());
    // Standing on the floor after the spawn already counts as the first landing, which is why the
    // total is 2 further down.
    EXPECT_EQ(landings, 1);

    character->getComponent<AvatarOverallInput>()->input("Movement").Direction = {1, 0};
    run(1s);
    EXPECT_FALSE(controller.IsGrounded());
    EXPECT_EQ(takeOffs, 1);
    // Its top is at y = -3 and it spans x = 2 to 12, so it lies below the falling character. It is
    // added only now, so that the airborne state could be checked first.
    spawnFromText("{position: [7, -3.5, 0], BoxCollider: {size: [10, 1, 10]}}");
    character->getComponent<AvatarOverallInput>()->input("Movement").Direction = {0, 0};
    run(2s);
    EXPECT_TRUE(controller.IsGrounded());
    EXPECT_EQ(landings, 2);
    EXPECT_EQ(takeOffs, 1);
}

TEST_F(CharacterTest, HoldingJumpKeepsLiftingUntilTheGroundRayMisses) {
    const Ref<SceneObject> character = walker({0, 0, 0});
    run(0.3s);
    // The button is never released, so a controller that lifted on each frame would climb far
    // above a single jump.
    character->getComponent<AvatarOverallInput>()->input("Jump").setIsPressed(true);
    float highest = 0;
    bool rising = false;
    // Stepping one frame at a time catches the peak. The threshold of 4.5 lies a little under the
    // jump speed of 5, which gravity may already have reduced when it is read.
    for (int frame = 0; frame < 60; ++frame) {
        runFrames(1);
        rising = rising || character->getComponent<Rigidbody>()->velocity().y > 4.5f;
        highest = std::max(highest, character->transform().position().y);
    }
    EXPECT_TRUE(rising);
    // One jump of 5 m/s rises about 1.27 m; it is not pushed on in the air.
    EXPECT_NEAR(highest, 1.3f, 0.15f);
}

TEST_F(CharacterTest, TheRagdollFollowsTheAnimationAndFallsWithTheAvatarsSpeed) {
    const Ref<SceneObject> character = walker({0, 1, 0}, true);
    const Ref<CharacterRagdollPhysics> ragdoll = ragdollOf(character);
    // Hips, UpperArm, Forearm and Hand. The ragdoll's fifth body, Tail, gets no link.
    ASSERT_EQ(ragdoll->Links().count(), 4);
    // Searched below Skeleton, not below the character, since the ragdoll copy under the same
    // character has a Hand as well.
    const Ref<Transform> hand = character->transform().find("Skeleton")->findDescendant("Hand");
    runFrames(2);
    const Ref<Transform> ragdollHand = ragdoll->RagdollInstance()->transform().findDescendant("Hand");
    EXPECT_TRUE(isNear(ragdollHand->position(), hand->position()));
    EXPECT_TRUE(ragdoll->Links()[1].Rigidbody->isKinematic());
    // Checked on this link because it has a collider, whereas the hand's has none.
    EXPECT_FALSE(ragdoll->Links()[1].Collider->enabled());

    // The speed must be in place before the switch, since that is when the bones take it over.
    character->getComponent<Rigidbody>()->setVelocity({0, 0, 3});
    ragdoll->setEnabled(false);
    for (const RagdollLink& link : ragdoll->Links()) {
        EXPECT_FALSE(link.Rigidbody->isKinematic());
        EXPECT_TRUE(isNear(link.Rigidbody->velocity(), {0, 0, 3}, 0.01f));
    }
    EXPECT_TRUE(ragdoll->Links()[1].Collider->enabled());
    run(0.5s);
    // At 3 m/s a free hand can cover about 1.5 m in this time, well past the tolerance of 0.5.
    EXPECT_FALSE(isNear(ragdollHand->position(), hand->position(), 0.5f));

    ragdoll->setEnabled(true);
    // One frame is enough to bring the scattered bones back onto the skeleton.
    runFrames(1);
    EXPECT_TRUE(isNear(ragdollHand->position(), hand->position()));
    // The tail has no namesake: neither posed nor switched.
    const Ref<Transform> tail = ragdoll->RagdollInstance()->transform().findDescendant("Tail");
    EXPECT_FALSE(tail->getComponent<Rigidbody>()->isKinematic());
}

TEST_F(CharacterTest, ALimbCutLooseFallsForGoodWhileTheRestFollows) {
    const Ref<CharacterRagdollPhysics> ragdoll = ragdollOf(walker({0, 1, 0}, true));
    runFrames(1);
    const Ref<Transform> upperArm = ragdoll->RagdollInstance()->transform().findDescendant("UpperArm");
    // The bones below the upper arm go with it: four links less UpperArm, Forearm and Hand leaves
    // Hips.
    ragdoll->DetachCollider(upperArm->getComponent<Collider>());
    ASSERT_EQ(ragdoll->Links().count(), 1);
    EXPECT_EQ(ragdoll->Links()[0].RagdollBone->object().name(), "Hips");
    const Ref<Rigidbody> hand = upperArm->findDescendant("Hand")->getComponent<Rigidbody>();
    EXPECT_FALSE(hand->isKinematic());

    // Switching off and on makes linked bones kinematic again, so this shows that the severed limb
    // is no longer among them.
    ragdoll->setEnabled(false);
    ragdoll->setEnabled(true);
    EXPECT_FALSE(hand->isKinematic());
    EXPECT_TRUE(ragdoll->Links()[0].Rigidbody->isKinematic());
}

TEST_F(CharacterTest, ABlowToTheAvatarsOwnBodyCutsNothingLoose) {
    const Ref<SceneObject> character = walker({0, 1, 0}, true);
    const Ref<CharacterRagdollPhysics> ragdoll = ragdollOf(character);
    runFrames(1);
    // The capsule's object holds the whole ragdoll copy below it, yet is no bone of it.
    ragdoll->DetachCollider(character->getComponent<Collider>());
    // A check that merely asked whether a bone lies below the struck object would have cut all
    // four loose.
    ASSERT_EQ(ragdoll->Links().count(), 4);
    for (const RagdollLink& link : ragdoll->Links()) EXPECT_TRUE(link.Rigidbody->isKinematic());
}

TEST_F(CharacterTest, AFreshRagdollIsSwitchedToThePresentMode) {
    const Ref<CharacterRagdollPhysics> ragdoll = ragdollOf(walker({0, 1, 0}, true));
    runFrames(1);
    const Ref<SceneObject> first = ragdoll->RagdollInstance();
    ragdoll->ResetRagdoll();
    // The old copy still exists at this point and goes by the end of the next frame, after which
    // `first` reads as empty.
    EXPECT_NE(ragdoll->RagdollInstance(), first);
    ASSERT_EQ(ragdoll->Links().count(), 4);
    for (const RagdollLink& link : ragdoll->Links()) EXPECT_TRUE(link.Rigidbody->isKinematic());
    runFrames(1);
    EXPECT_FALSE(first);

    // The same reset with the component off: the new bodies must start out free, not in the
    // kinematic state of a fresh, enabled ragdoll.
    ragdoll->setEnabled(false);
    ragdoll->ResetRagdoll();
    for (const RagdollLink& link : ragdoll->Links()) EXPECT_FALSE(link.Rigidbody->isKinematic());
}

TEST_F(CharacterTest, AGravityDemoTurnsItsFeetTowardsThePull) {
    // The long update period keeps the demo from choosing a new pull over the one that is set by
    // hand below.
    const Ref<SceneObject> body = spawnFromText(
        "{ConstantForce: , Rigidbody: {useGravity: false}, CharacterGravityPhysicsExample: {GUpdatePeriod: 100}}");
    // The first frame lets the demo pick its starting pull, which must be one of its listed
    // directions.
    runFrames(1);
    ConstantForce& pull = *body->getComponent<ConstantForce>();
    EXPECT_TRUE(std::ranges::find(CharacterGravityPhysicsExample::GDirections, pull.force) !=
                CharacterGravityPhysicsExample::GDirections.end());
    // With the pull along +x the feet should point to +x, so `up` has to end at left.
    pull.force = {1000, 0, 0};
    // A kinematic body is not moved by the force, so the turn measured below comes from the demo
    // alone.
    body->getComponent<Rigidbody>()->setKinematic(true);
    const Vec3 before = body->transform().up();
    runFrames(1);
    const float turned = angle(before, body->transform().up());
    // Each frame covers 0.3 of the angle that is left: from 90 degrees away, the first frame turns
    // 27.
    EXPECT_NEAR(turned, 0.3f * angle(before, Vec3::left), 0.5f);
    // After 31 frames in all, 0.7 to the power 31 of the angle remains, far below the tolerance.
    runFrames(30);
    EXPECT_TRUE(isNear(body->transform().up(), Vec3::left, 0.01f));

    pull.force = Vec3::zero;
    // Without a force there is no direction to turn the feet to.
    EXPECT_TRUE(body->getComponent<CharacterGravityPhysicsExample>()->IgnoreGravity());
}

}  // namespace
