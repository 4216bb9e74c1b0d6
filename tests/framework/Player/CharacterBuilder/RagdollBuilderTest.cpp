/*
 * Builds ragdolls on test characters and checks the colliders, bodies, joints and masses that two
 * builders put on the bones, and what the ragdollActivator is then given. A fixture spawns a scene
 * from text, a test calls createRagdoll or buildRagdoll, and the results are read back from the
 * bones. A successful build has to come before any bone's parts are read, since the text skeleton
 * has none of its own. GenericRagdollBuilderTest derives from the first fixture, so both builders
 * work on the same skeleton and activator. The last fixture loads a model file instead and lets
 * its ragdoll fall under simulation.
 */
#include "engine/Animation/Animator.h"
#include "engine/Animation/Humanoid.h"
#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/RagdollJoint.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "framework/Player/CharacterBuilder/genericRagdollBuilder.h"
#include "framework/Player/CharacterBuilder/ragdollBuilder.h"
#include "framework/Player/ragdollActivator.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// A bare humanoid skeleton in a T-pose facing +z, hips 1 m up, with an animator that finds its bones by name. The
// feet reach 0.5 m below the knees, a little further than the thighs are long.
constexpr const char* skeleton = R"(
objects:
  Character:
    ragdollActivator: {mainRagdollBuilder: Character}
    ragdollBuilder: {animator: Model, mainRagdollActivator: Character, totalMass: 70}
    children:
      Model:
        Animator: {}
        children:
          Hips:
            position: [0, 1, 0]
            children:
              LeftUpperLeg:
                position: [-0.1, -0.05, 0]
                children: {LeftLowerLeg: {position: [0, -0.45, 0], children: {LeftFoot: {position: [0, -0.5, 0]}}}}
              RightUpperLeg:
                position: [0.1, -0.05, 0]
                children: {RightLowerLeg: {position: [0, -0.45, 0], children: {RightFoot: {position: [0, -0.5, 0]}}}}
              Spine:
                position: [0, 0.1, 0]
                children:
                  Chest:
                    position: [0, 0.2, 0]
                    children:
                      Neck: {position: [0, 0.2, 0], children: {Head: {position: [0, 0.1, 0]}}}
                      LeftUpperArm:
                        position: [-0.2, 0.15, 0]
                        children:
                          LeftLowerArm: {position: [-0.3, 0, 0], children: {LeftHand: {position: [-0.25, 0, 0]}}}
                      RightUpperArm:
                        position: [0.2, 0.15, 0]
                        children:
                          RightLowerArm: {position: [0.3, 0, 0], children: {RightHand: {position: [0.25, 0, 0]}}}
)";

class RagdollBuilderTest : public EngineTest {
protected:
    // Members are initialized in declaration order, so the scene has to stay first: the two
    // lookups below search what it spawned and dereference the result at once.
    Ref<SceneObject> stage = spawnFromText(skeleton);
    ragdollBuilder& builder = *findComponent<ragdollBuilder>();
    ragdollActivator& activator = *findComponent<ragdollActivator>();

    // Dereferences the lookup unchecked, so the name must exist in the scene. massOf also needs a
    // Rigidbody on the bone, which is there only after a successful build.
    static SceneObject& bone(const char* name) { return *findObject(name); }
    static float massOf(const char* name) { return bone(name).getComponent<Rigidbody>()->mass(); }
};

// The expected masses are fixed percentages of 70: hips 20 % (14), each thigh 9 % (6.3), each shin
// 8 % (5.6), chest 10 % (7), each upper arm 7 % (4.9), each lower arm 6 % (4.2) and head 10 % (7).
// With the limbs counted twice they come to 100 %.
TEST_F(RagdollBuilderTest, WeighsEachBoneByItsShareOfTheTotalMass) {
    ASSERT_TRUE(builder.createRagdoll());
    EXPECT_TRUE(builder.ragdollAdded);
    struct Share {
        const char* bone;
        float mass;
    };
    float sum = 0;
    for (const Share& share :
         {Share{"Hips", 14}, Share{"LeftUpperLeg", 6.3f}, Share{"RightUpperLeg", 6.3f}, Share{"LeftLowerLeg", 5.6f},
          Share{"RightLowerLeg", 5.6f}, Share{"Chest", 7}, Share{"LeftUpperArm", 4.9f}, Share{"RightUpperArm", 4.9f},
          Share{"LeftLowerArm", 4.2f}, Share{"RightLowerArm", 4.2f}, Share{"Head", 7}}) {
        EXPECT_NEAR(massOf(share.bone), share.mass, 1e-4f) << share.bone;
        sum += massOf(share.bone);
    }
    // Shows that the listed bones carry the whole mass between them. Eleven float additions gather
    // rounding error, so the tolerance is wider than the one for a single bone.
    EXPECT_NEAR(sum, 70, 1e-3f);

    // With this flag a bone gets the full totalMass and not a share of it, so the eleven bodies
    // weigh 770 together. There is no removeRagdoll call in between: the second createRagdoll has
    // to clear the earlier pieces by itself.
    builder.setSameMassToEachBone = true;
    ASSERT_TRUE(builder.createRagdoll());
    for (const ragdollBuilder::boneParts& part : builder.bones) EXPECT_FLOAT_EQ(part.boneRigidbody->mass(), 70);
    // Rebuilding replaces the pieces rather than adding more.
    EXPECT_EQ(bone("Hips").getComponents<Rigidbody>().count(), 1);
    EXPECT_EQ(bone("LeftLowerLeg").getComponents<Collider>().count(), 1);

    builder.setSameMassToEachBone = false;
    builder.totalMass = 0;
    ASSERT_TRUE(builder.createRagdoll());
    // The parts are given 0; the engine keeps its least mass on the bodies.
    for (const ragdollBuilder::boneParts& part : builder.bones) EXPECT_FLOAT_EQ(part.mass, 0);
    EXPECT_LT(massOf("Hips"), 0.001f);
}

TEST_F(RagdollBuilderTest, ShapesTheLimbsFromTheSkeleton) {
    ASSERT_TRUE(builder.createRagdoll());
    // The skeleton stands upright and faces +z, so the axes the builder works out coincide with
    // the world's. The joint axes further down can therefore be compared with plain world
    // directions.
    EXPECT_TRUE(isNear(builder.worldUp, Vec3::up));
    EXPECT_TRUE(isNear(builder.worldRight, Vec3::right));
    EXPECT_TRUE(isNear(builder.worldForward, Vec3::forward));

    // The thigh reaches to the knee; the shin, which has no part below it, to the end of the foot.
    const CapsuleCollider& thigh = *bone("LeftUpperLeg").getComponent<CapsuleCollider>();
    // The knee lies at (0, -0.45, 0) from the thigh bone. That offset gives the capsule its axis
    // (Y), its height (0.45) and its center halfway along (-0.225); the radius is a fifth of the
    // length, 0.2 * 0.45 = 0.09.
    EXPECT_EQ(thigh.axis(), CapsuleAxis::Y);
    EXPECT_FLOAT_EQ(thigh.height(), 0.45f);
    EXPECT_TRUE(isNear(thigh.center(), {0, -0.225f, 0}));
    EXPECT_NEAR(thigh.radius(), 0.09f, 1e-5f);
    const CapsuleCollider& shin = *bone("LeftLowerLeg").getComponent<CapsuleCollider>();
    // The foot is 0.5 below the knee, so the center is at -0.25. Had the thigh's length been
    // reused, the height would be 0.45, which is why the skeleton makes the two differ.
    EXPECT_FLOAT_EQ(shin.height(), 0.5f);
    EXPECT_TRUE(isNear(shin.center(), {0, -0.25f, 0}));
    const CapsuleCollider& upperArm = *bone("RightUpperArm").getComponent<CapsuleCollider>();
    // The elbow is offset by (0.3, 0, 0), so in a T-pose the arm's capsule lies along X where the
    // leg's lies along Y.
    EXPECT_EQ(upperArm.axis(), CapsuleAxis::X);
    EXPECT_FLOAT_EQ(upperArm.height(), 0.3f);

    // A quarter of the shoulder width, above the head bone.
    const SphereCollider& head = *bone("Head").getComponent<SphereCollider>();
    // The upper arms sit at x = -0.2 and x = 0.2, which makes the shoulders 0.4 wide and the
    // radius 0.1. The center is one radius up, so the sphere just touches the head bone from
    // above.
    EXPECT_NEAR(head.radius(), 0.1f, 1e-5f);
    EXPECT_TRUE(isNear(head.center(), {0, 0.1f, 0}));

    // The pelvis box ends at the chest, the chest box starts there.
    const BoxCollider& hips = *bone("Hips").getComponent<BoxCollider>();
    // Box centers are local to their bone. From the hips the chest is at 0.1 (Spine) + 0.2 (Chest)
    // = 0.3, so the top of the pelvis box has to be there; below, the bottom of the chest box is
    // at 0 in the chest's own space. The two boxes meet without overlapping.
    EXPECT_NEAR(hips.center().y + hips.size().y / 2, 0.3f, 1e-5f);
    const BoxCollider& chest = *bone("Chest").getComponent<BoxCollider>();
    EXPECT_NEAR(chest.center().y - chest.size().y / 2, 0, 1e-5f);

    // A joint sits on the child bone and points to the body of the parent part. The knee acts as a
    // hinge: it twists about the right axis from -80 to 0 degrees, so it bends one way only, and a
    // first swing limit of 0 keeps it from moving sideways.
    const RagdollJoint& knee = *bone("LeftLowerLeg").getComponent<RagdollJoint>();
    EXPECT_EQ(knee.connectedBody(), bone("LeftUpperLeg").getComponent<Rigidbody>());
    EXPECT_TRUE(isNear(knee.axis, Vec3::right));
    EXPECT_TRUE(isNear(knee.swingAxis, Vec3::forward));
    EXPECT_FLOAT_EQ(knee.lowTwistLimit, -80);
    EXPECT_FLOAT_EQ(knee.highTwistLimit, 0);
    EXPECT_FLOAT_EQ(knee.swing1Limit, 0);
    const RagdollJoint& elbow = *bone("RightLowerArm").getComponent<RagdollJoint>();
    EXPECT_EQ(elbow.connectedBody(), bone("RightUpperArm").getComponent<Rigidbody>());
    // The arm runs along X, so its hinge turns about the forward axis, not the right axis that the
    // knee uses.
    EXPECT_TRUE(isNear(elbow.axis, Vec3::forward));
    EXPECT_FLOAT_EQ(elbow.lowTwistLimit, -90);
    // Neck lies between these two in the hierarchy but gets no body, so the head's joint has to
    // reach past it to the nearest part above.
    EXPECT_EQ(bone("Head").getComponent<RagdollJoint>()->connectedBody(), bone("Chest").getComponent<Rigidbody>());
    // The hips are the root of the ragdoll, with no parent part to be joined to.
    EXPECT_FALSE(bone("Hips").getComponent<RagdollJoint>());
}

// The activator holds colliders and rigidbodies in parallel lists, where one index must mean one
// bone. The order is fixed too: the root comes first and the head last.
TEST_F(RagdollBuilderTest, HandsThePiecesToTheRagdollComponentInStep) {
    ASSERT_TRUE(builder.createRagdoll());
    ASSERT_EQ(activator.colliderBodyParts.count(), 11);
    ASSERT_EQ(activator.rigidbodyBodyParts.count(), 11);
    ASSERT_EQ(activator.bodyParts.count(), 11);
    // Comparing the addresses of the owning objects shows that both entries belong to the same
    // bone; equal counts alone would not.
    for (int index = 0; index < 11; index++)
        EXPECT_EQ(&activator.colliderBodyParts[index]->object(), &activator.rigidbodyBodyParts[index]->object());
    EXPECT_EQ(activator.bodyParts[0].name, "Hips");
    EXPECT_EQ(activator.bodyParts[10].name, "Head");

    // Removal has two sides: the components leave the bones, and the activator's list is emptied
    // so that it keeps no entries for colliders that are gone.
    EXPECT_TRUE(builder.removeRagdollFromEditor());
    EXPECT_FALSE(bone("Hips").getComponent<Rigidbody>());
    EXPECT_FALSE(bone("Head").getComponent<Collider>());
    EXPECT_TRUE(activator.colliderBodyParts.empty());
}

TEST_F(RagdollBuilderTest, BuildsNothingWithoutAllBonesOrAnAnimator) {
    // Takes the foot below it away as well. A single missing bone must stop the whole build, so
    // the hips, which are still present, get no body and no half-built ragdoll is left behind.
    destroyNow(findObject("LeftLowerLeg"));
    EXPECT_FALSE(builder.createRagdoll());
    EXPECT_EQ(timesLogged("Some bone is not placed in the ragdollBuilder inspector"), 1);
    EXPECT_TRUE(builder.bonesTransforms.empty());
    EXPECT_FALSE(bone("Hips").getComponent<Rigidbody>());

    // Without an animator there is no way to find the bones, and both building and removing report
    // that by returning false.
    builder.animator = nullptr;
    EXPECT_FALSE(builder.createRagdoll());
    EXPECT_FALSE(builder.removeRagdoll());
}

// The generic builder on the same skeleton, as a creature body would have it.
class GenericRagdollBuilderTest : public RagdollBuilderTest {
protected:
    // The member initializer of generic, though written further down, runs before this body, and
    // the base fixture's members are set before that. The skeleton, the activator and the
    // component therefore all exist by now.
    GenericRagdollBuilderTest() {
        generic.pelvis = bone("Hips").transform();
        generic.leftHips = bone("LeftUpperLeg").transform();
        generic.leftKnee = bone("LeftLowerLeg").transform();
        generic.rightHips = bone("RightUpperLeg").transform();
        generic.rightKnee = bone("RightLowerLeg").transform();
        generic.leftArm = bone("LeftUpperArm").transform();
        generic.leftElbow = bone("LeftLowerArm").transform();
        generic.rightArm = bone("RightUpperArm").transform();
        generic.rightElbow = bone("RightLowerArm").transform();
        generic.middleSpine = bone("Chest").transform();
        generic.head = bone("Head").transform();
        generic.characterBody = findObject("Model");
        generic.mainRagdollActivator = activator;
        generic.ragdollName = "Creature";
    }

    genericRagdollBuilder& generic = findObject("Model")->addComponent<genericRagdollBuilder>();

    // Returns null until a build has registered a ragdoll under the name set in the constructor.
    // Tests look the entry up again after an update and do not keep the pointer.
    const ragdollActivator::extraRagdollsInfo* creature() const {
        return activator.extraRagdollsInfoList.find(
            [](const ragdollActivator::extraRagdollsInfo& info) { return info.Name == "Creature"; });
    }
};

// Bones are weighted 2.5 for hips and chest, 1.5 for each of the four leg parts and 1 for each of
// the four arm parts and the head: 5 + 6 + 5 = 16 in all. The 20 units of mass are divided by
// that, so one weight is 1.25, a leg part 1.875 and the hips 3.125.
TEST_F(GenericRagdollBuilderTest, SharesTheTotalMassByDensity) {
    generic.setMassOnRagdoll = true;
    generic.buildRagdoll();
    struct Share {
        const char* bone;
        float mass;
    };
    for (const Share& share :
         {Share{"Hips", 3.125f}, Share{"Chest", 3.125f}, Share{"LeftUpperLeg", 1.875f}, Share{"RightLowerLeg", 1.875f},
          Share{"LeftUpperArm", 1.25f}, Share{"RightLowerArm", 1.25f}, Share{"Head", 1.25f}})
        EXPECT_NEAR(massOf(share.bone), share.mass, 1e-4f) << share.bone;
    // The root's summedMass takes in the parts below it, so it must equal the whole mass. An empty
    // string from CheckConsistency means that no problem was found.
    EXPECT_NEAR(generic.bones[generic.rootBone].summedMass, 20, 1e-3f);
    EXPECT_EQ(generic.CheckConsistency(), "");

    generic.head = generic.leftArm;
    // A bone used twice and a bone left out are different errors with different texts; only the
    // second ends in a line break.
    EXPECT_EQ(generic.CheckConsistency(), "Head and Left Arm may not be assigned to the same bone.");
    generic.head = nullptr;
    EXPECT_EQ(generic.CheckConsistency(), "Head has not been assigned yet.\n");

    // A limb of both sides has its left record, then its right one, before the next limb.
    generic.leftKnee = nullptr;
    // Left Knee, Right Hips and Head are now all empty, yet one message comes back, for the first
    // gap in record order. Right Hips is the third record and Left Knee the fourth, so this
    // message proves the order.
    generic.rightHips = nullptr;
    EXPECT_EQ(generic.CheckConsistency(), "Right Hips has not been assigned yet.\n");
    List<std::string> names;
    // The records are listed for empty slots too, so all eleven names appear although three bones
    // are null here.
    for (const genericRagdollBuilder::BoneInfo& record : generic.bones) names.add(record.name);
    EXPECT_EQ(names, (List<std::string>{"Pelvis", "Left Hips", "Right Hips", "Left Knee", "Right Knee", "Middle Spine",
                                        "Left Arm", "Right Arm", "Left Elbow", "Right Elbow", "Head"}));
}

TEST_F(GenericRagdollBuilderTest, TheFirstBuildAlreadyUsesTheSkeletonsOwnAxes) {
    // A skeleton lying along -z: the head is "up".
    bone("Spine").transform().setLocalPosition({0, 0, -0.1f});
    // From the hips the head ends up at z = -(0.1 + 0.2 + 0.2 + 0.1) = -0.6 with no height left,
    // so up becomes -z. The arms keep x = -0.2 and 0.2, which leaves the right axis as it was.
    bone("Chest").transform().setLocalPosition({0, 0, -0.2f});
    bone("Neck").transform().setLocalPosition({0, 0, -0.2f});
    bone("Head").transform().setLocalPosition({0, 0, -0.1f});
    bone("LeftUpperArm").transform().setLocalPosition({-0.2f, 0, -0.15f});
    bone("RightUpperArm").transform().setLocalPosition({0.2f, 0, -0.15f});
    // Called once only: axes that were worked out after the joints had been made would be right
    // only from a second build on.
    generic.buildRagdoll();

    EXPECT_TRUE(isNear(generic.up, {0, 0, -1}));
    EXPECT_TRUE(isNear(generic.right, Vec3::right));
    EXPECT_TRUE(isNear(generic.worldUp, {0, 0, -1}));
    EXPECT_TRUE(isNear(bone("RightUpperArm").getComponent<RagdollJoint>()->axis, {0, 0, -1}));
    // Projection stays off on a generic body.
    EXPECT_FALSE(bone("RightUpperArm").getComponent<RagdollJoint>()->enableProjection);
}

TEST_F(GenericRagdollBuilderTest, RegistersItsRagdollWithBodiesAndCollidersInStep) {
    generic.buildRagdoll();
    // Stops the test here if nothing was registered, as the lines below dereference the result.
    ASSERT_TRUE(creature());
    EXPECT_EQ(creature()->rigidbodyBodyParts.count(), 11);
    EXPECT_EQ(creature()->bodyParts.count(), 11);

    // A bone without a collider keeps its body paired with an empty collider entry.
    destroyNow(bone("LeftLowerLeg").getComponent<Collider>());
    // Registers the ragdoll again from what the bones carry now. If the shin were just skipped in
    // the collider list, each later collider would move up one index and be paired with the wrong
    // body.
    generic.updateRagdollActivatorPatsIngame();
    const ragdollActivator::extraRagdollsInfo& info = *creature();
    ASSERT_EQ(info.colliderBodyParts.count(), info.rigidbodyBodyParts.count());
    for (int index = 0; index < info.rigidbodyBodyParts.count(); index++) {
        // May be empty, so the bone is identified through its rigidbody, and the collider is
        // dereferenced only in the other branch.
        const Ref<Collider>& collider = info.colliderBodyParts[index];
        if (&info.rigidbodyBodyParts[index]->object() == &bone("LeftLowerLeg"))
            EXPECT_FALSE(collider);
        else
            EXPECT_EQ(&collider->object(), &info.rigidbodyBodyParts[index]->object());
    }
}

TEST_F(GenericRagdollBuilderTest, SwitchesTheBodysOwnRagdollOnOnce) {
    generic.buildRagdoll();
    // Puts the ragdoll at rest, with kinematic bodies and disabled colliders, so that the
    // activation below has something to change.
    generic.disableRagdollElements();
    EXPECT_TRUE(bone("Chest").getComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(bone("Chest").getComponent<Collider>()->enabled());

    // Gives the body a parent, so that the check for none further down shows that activation
    // detached it.
    findObject("Model")->transform().setParent(findObject("Character")->transform());
    generic.activateRagdollState();
    EXPECT_TRUE(generic.ragdollActivated);
    EXPECT_FALSE(bone("Chest").getComponent<Rigidbody>()->isKinematic());
    EXPECT_TRUE(bone("Chest").getComponent<Collider>()->enabled());
    EXPECT_EQ(bone("Chest").layer(), Layers::ignoreRaycast);
    EXPECT_FALSE(findObject("Model")->transform().parent());

    // Resets the bodies and the parent but does not make the ragdoll ready for another activation.
    // The chest staying kinematic and the body staying attached both show that the second call
    // returned without effect.
    generic.disableRagdollElements();
    findObject("Model")->transform().setParent(findObject("Character")->transform());
    generic.activateRagdollState();
    EXPECT_TRUE(bone("Chest").getComponent<Rigidbody>()->isKinematic()) << "a second call does nothing";
    EXPECT_TRUE(findObject("Model")->transform().parent());
}

TEST_F(GenericRagdollBuilderTest, WarnsAndBuildsNothingWithoutAllBones) {
    // One empty slot is enough to stop the build before it touches a bone or registers anything
    // with the activator.
    generic.head = nullptr;
    generic.buildRagdoll();
    EXPECT_EQ(timesLogged("WARNING: not all bones necessary for the ragdoll"), 1);
    EXPECT_FALSE(bone("Hips").getComponent<Rigidbody>());
    EXPECT_FALSE(creature());
}

// The game's own player model, bare: the builder finds its bones and gives it a ragdoll that falls limp on the floor.
class RagdollBuilderOnAModelTest : public EngineTest {
protected:
    // The floor box is 1 high with its center at -0.5, so its top is at y = 0 and heights in the
    // test can be read as heights above the floor.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Floor: {BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}}
  Hero:
    ragdollActivator: {mainRagdollBuilder: Hero, characterBody: Model, mainAnimator: Model}
    ragdollBuilder: {animator: Model, mainRagdollActivator: Hero, totalMass: 70}
    children:
      Model: {from: game/art/characters/player.glb, Animator: }
)");
    ragdollBuilder& builder = *findComponent<ragdollBuilder>();
    ragdollActivator& activator = *findComponent<ragdollActivator>();
};

TEST_F(RagdollBuilderOnAModelTest, TheGamesPlayerModelGetsARagdollThatFallsWhenItDies) {
    ASSERT_TRUE(builder.createRagdoll());
    ASSERT_EQ(activator.rigidbodyBodyParts.count(), 11);
    float sum = 0;
    for (const ragdollBuilder::boneParts& part : builder.bones) {
        ASSERT_TRUE(part.boneCollider) << part.name;
        sum += part.boneRigidbody->mass();
        // The parent is an index into the parts and is negative for a part that has none. A part
        // must have a joint exactly when it has a parent.
        EXPECT_EQ(part.parent >= 0, bool(part.joint)) << part.name;
    }
    EXPECT_NEAR(sum, 70, 1e-3f);
    EXPECT_TRUE(isNear(builder.worldUp, Vec3::up));

    // Asks the animator for the humanoid head, so the test does not depend on what the model calls
    // that node. The height has to be read before the death, as the same transform moves with the
    // ragdoll afterwards.
    Transform& head = *findObject("Model")->getComponent<Animator>()->bone(HumanBone::Head);
    const float standingHeight = head.position().y;
    activator.setCharacterBody(findObject("Model"), findObject("Model")->getComponent<Animator>());
    runFrames(2);
    activator.die(head.position());
    run(3s);
    // Falling below half the standing height shows that the body went limp; the lower bound, with
    // 0.1 m of slack for contact, shows that the colliders kept it from dropping through the
    // floor.
    EXPECT_LT(head.position().y, standingHeight / 2);
    EXPECT_GT(head.position().y, -0.1f) << "the body rests on the floor";
}

}  // namespace
}  // namespace Velmora
