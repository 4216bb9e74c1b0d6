/*
 * Builds a physics ragdoll on a skeleton whose bones were assigned by hand, then registers it with
 * the ragdoll activator. A build clears old physics, derives body axes from the pelvis, head and
 * right elbow, and fills the bones list; colliders, rigidbodies, joints and masses are then made
 * from those records in that order. The list outlives the build: registration, the on/off switches
 * and the next removal all walk it. Records refer to each other by index, so the list must not be
 * reordered once it is filled.
 */
#include "framework/Player/CharacterBuilder/genericRagdollBuilder.h"

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Joint.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RagdollJoint.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Layers.h"
#include "engine/Scene/Scene.h"
#include "framework/Player/CharacterBuilder/ragdollShapes.h"
#include "framework/Player/ragdollActivator.h"

namespace Velmora {

using namespace engine;
using namespace ragdollShapes;

namespace {
// A relative weight rather than kilograms; calculateMass scales it together with the densities
// given in prepareBones.
constexpr float pelvisDensity = 2.5f;
}  // namespace

// Gates buildRagdoll only. The build steps called directly through wizardCreate cope with gaps by
// skipping records that have no anchor.
bool genericRagdollBuilder::allBonesAssigned() const {
    return pelvis && leftHips && leftKnee && rightHips && rightKnee && leftArm && leftElbow && rightArm && rightElbow &&
           middleSpine && head;
}

void genericRagdollBuilder::buildRagdoll() {
    if (!allBonesAssigned()) {
        Log::debug("{}", missingBonesWarning);
        return;
    }
    wizardCreate();
    updateRagdollActivatorParts(true);
}

// The build.

void genericRagdollBuilder::wizardCreate() {
    // Removal comes first because it needs the records of the previous build, which wizardUpdate
    // then replaces. Bodies must exist before the joints that connect them, and before the masses
    // are summed.
    removeRagdoll();
    wizardUpdate();
    buildCapsules();
    buildBreastColliders();
    buildHead();
    buildBodies();
    buildJoints();
    calculateMass();
}

void genericRagdollBuilder::wizardUpdate() {
    // The axes first, so that the bone records of this build already use them.
    calculateAxes();
    // CheckConsistency is more than a test here: it calls prepareBones, which fills the list that
    // every later build step reads. Its message is reduced to True or False for the log.
    Log::debug("{}", CheckConsistency().empty() ? "True" : "False");
}

void genericRagdollBuilder::removeRagdoll() {
    // Bones recorded by the last build are cleaned first, wherever they sit in the scene. The
    // sweep below then catches physics under characterBody that no record mentions, on inactive
    // objects too.
    for (const BoneInfo& bone : bones)
        if (bone.anchor) removePhysics(bone.anchor->object());
    bones.clear();
    rootBone = -1;
    if (!characterBody) return;
    // Joints go before the rigidbodies they connect.
    for (const Ref<Joint>& joint : characterBody->getComponentsInChildren<Joint>(Inactive::Include)) destroyNow(joint);
    for (const Ref<Rigidbody>& body : characterBody->getComponentsInChildren<Rigidbody>(Inactive::Include))
        destroyNow(body);
    for (const Ref<Collider>& collider : characterBody->getComponentsInChildren<Collider>(Inactive::Include))
        destroyNow(collider);
}

// Rebuilds the records, then returns the first problem found, or an empty string when there is
// none. Shared bones are reported ahead of missing ones, and two unassigned bones do not count as
// shared.
std::string genericRagdollBuilder::CheckConsistency() {
    prepareBones();
    for (int later = 0; later < bones.count(); later++)
        for (int earlier = 0; earlier < later; earlier++)
            if (bones[later].anchor && bones[later].anchor == bones[earlier].anchor)
                return fmt::format("{} and {} may not be assigned to the same bone.", bones[later].name,
                                   bones[earlier].name);
    for (const BoneInfo& bone : bones)
        if (!bone.anchor) return fmt::format("{} has not been assigned yet.\n", bone.name);
    return "";
}

void genericRagdollBuilder::prepareBones() {
    // The reference axes are stored in pelvis space, so the pelvis rotation turns them into the
    // world axes that the records keep. Without a pelvis they are used unturned.
    const Quat turn = pelvis ? pelvis->rotation() : Quat::identity;
    worldRight = turn * right;
    worldUp = turn * up;
    worldForward = turn * forward;

    // Parents are looked up by name among the records already added, so each parent has to be
    // added before its children.
    bones.clear();
    BoneInfo root;
    root.name = "Pelvis";
    root.anchor = pelvis;
    root.density = pelvisDensity;
    bones.add(std::move(root));
    rootBone = 0;

    using enum colliderKind;
    // A limb of both sides is its left record, then its right one.
    addBone("Left Hips", leftHips, "Pelvis", capsule, worldRight, worldForward, -20, 70, 30, 0.3f, 1.5f);
    addBone("Right Hips", rightHips, "Pelvis", capsule, worldRight, worldForward, -20, 70, 30, 0.3f, 1.5f);
    // The three numbers after the axes are low twist, high twist and swing in degrees. A knee
    // twists from -80 to 0 about worldRight with no swing, so it bends one way only.
    addBone("Left Knee", leftKnee, "Hips", capsule, worldRight, worldForward, -80, 0, 0, 0.25f, 1.5f);
    addBone("Right Knee", rightKnee, "Hips", capsule, worldRight, worldForward, -80, 0, 0, 0.25f, 1.5f);
    addBone("Middle Spine", middleSpine, "Pelvis", none, worldRight, worldForward, -20, 20, 10, 1, 2.5f);
    // Arms twist about worldUp and elbows about worldForward, unlike the legs, which use
    // worldRight.
    addBone("Left Arm", leftArm, "Middle Spine", capsule, worldUp, worldForward, -70, 10, 50, 0.25f, 1);
    addBone("Right Arm", rightArm, "Middle Spine", capsule, worldUp, worldForward, -70, 10, 50, 0.25f, 1);
    addBone("Left Elbow", leftElbow, "Arm", capsule, worldForward, worldUp, -90, 0, 0, 0.2f, 1);
    addBone("Right Elbow", rightElbow, "Arm", capsule, worldForward, worldUp, -90, 0, 0, 0.2f, 1);
    addBone("Head", head, "Middle Spine", none, worldRight, worldForward, -40, 25, 25, 1, 1);
}

void genericRagdollBuilder::addBone(const std::string& name, Ref<Transform> anchor, const std::string& parentName,
                                    colliderKind collider, Vec3 axis, Vec3 normalAxis, float minLimit, float maxLimit,
                                    float swingLimit, float radiusScale, float density) {
    BoneInfo bone;
    bone.name = name;
    bone.anchor = anchor;
    bone.colliderType = collider;
    bone.axis = axis;
    bone.normalAxis = normalAxis;
    bone.minLimit = minLimit;
    bone.maxLimit = maxLimit;
    bone.swingLimit = swingLimit;
    bone.radiusScale = radiusScale;
    bone.density = density;

    // "Knee" under "Left Knee" is "Left Hips".
    int parent = bones.indexWhere([&](const BoneInfo& other) { return other.name == parentName; });
    // An exact name wins; only when there is none is the side prefix tried. For "Left Knee" the
    // space is at index 4, so the first 5 characters, "Left ", are put before "Hips".
    if (parent < 0) {
        const std::string side = name.substr(0, name.find(' ') + 1);
        parent = bones.indexWhere([&](const BoneInfo& other) { return other.name == side + parentName; });
    }
    bone.parent = parent;
    // The count before the add is the index this bone is about to get.
    if (parent >= 0) bones[parent].children.add(bones.count());
    bones.add(std::move(bone));
}

void genericRagdollBuilder::calculateAxes() {
    // A missing head, elbow or pelvis leaves the matching axis at its previous value.
    if (head && pelvis) up = directionVector(pelvis->pointToLocal(head->position()));
    if (rightElbow && pelvis) {
        const Vec3 towardsRightElbow = pelvis->pointToLocal(rightElbow->position());
        // Taking away the part along up leaves a sideways direction. With up (0, 1, 0) and the
        // elbow at (0.6, 0.3, 0.1), the vector passed on is (0.6, 0, 0.1).
        right = directionVector(towardsRightElbow - project(towardsRightElbow, up.normalized()));
    }
    // With right (1, 0, 0) and up (0, 1, 0) this gives (0, 0, 1). flipForward reverses it for
    // skeletons that face the other way.
    forward = cross(right, up);
    if (flipForward) forward = -forward;
}

void genericRagdollBuilder::buildCapsules() {
    for (const BoneInfo& bone : bones) {
        if (bone.colliderType != colliderKind::capsule || !bone.anchor) continue;
        Transform& anchor = *bone.anchor;
        // Thighs and upper arms have one child and reach to it. Knees and elbows have none, so
        // their capsule continues past the joint by the length of the parent segment: a hip at
        // height 1.0 and a knee at 0.5 put the end at 0.0.
        const bool singleChild = bone.children.count() == 1 && bones[bone.children[0]].anchor;
        Vec3 end;
        if (singleChild)
            end = bones[bone.children[0]].anchor->position();
        else if (bone.parent >= 0 && bones[bone.parent].anchor)
            end = anchor.position() + (anchor.position() - bones[bone.parent].anchor->position());
        else
            continue;
        addCapsule(anchor, end, !singleChild, bone.radiusScale);
    }
}

void genericRagdollBuilder::buildBreastColliders() {
    if (!pelvis || !leftHips || !rightHips || !leftArm || !rightArm) return;
    if (middleSpine) {
        // Both boxes are measured from the same four limb bones, each relative to the bone that
        // will carry it. Clipping at the middle spine with opposite flags divides the torso
        // between them.
        Bounds hips = torsoBounds(*pelvis, *leftHips, *rightHips, *leftArm, *rightArm);
        clip(hips, *pelvis, *middleSpine, worldUp, false);
        addBox(*pelvis, hips, 1);

        Bounds chest = torsoBounds(*middleSpine, *leftHips, *rightHips, *leftArm, *rightArm);
        clip(chest, *middleSpine, *middleSpine, worldUp, true);
        addBox(*middleSpine, chest, 1);
    } else {
        addBox(*pelvis, torsoBounds(*pelvis, *leftHips, *rightHips, *leftArm, *rightArm), 1);
    }
}

void genericRagdollBuilder::buildHead() {
    if (!head || !pelvis || !leftArm || !rightArm) return;
    // Colliders already on the head are removed, so that the sphere is the only one left there.
    for (const Ref<Collider>& collider : head->object().getComponents<Collider>()) destroyNow(collider);
    addHeadSphere(*head, *pelvis, *leftArm, *rightArm);
}

void genericRagdollBuilder::buildBodies() {
    for (const BoneInfo& bone : bones) {
        if (!bone.anchor) continue;
        Rigidbody& body = bone.anchor->object().addComponent<Rigidbody>();
        // The density serves as a provisional mass until calculateMass scales it to totalMass.
        if (setMassOnRagdoll) body.setMass(bone.density);
    }
}

void genericRagdollBuilder::buildJoints() {
    for (BoneInfo& bone : bones) {
        // The pelvis has no parent and so gets no joint; it is the free root of the chain.
        if (bone.parent < 0 || !bone.anchor || !bones[bone.parent].anchor) continue;
        Transform& anchor = *bone.anchor;
        RagdollJoint& joint = anchor.object().addComponent<RagdollJoint>([&](RagdollJoint& made) {
            // Records hold world axes while the joint takes them in the bone's own space, hence
            // the conversion through the anchor.
            made.axis = directionVector(anchor.directionToLocal(bone.axis));
            made.swingAxis = directionVector(anchor.directionToLocal(bone.normalAxis));
            made.lowTwistLimit = bone.minLimit;
            made.highTwistLimit = bone.maxLimit;
            made.swing1Limit = bone.swingLimit;
            made.swing2Limit = 0;
            made.enableProjection = false;
        });
        joint.setAnchor(Vec3::zero);
        // buildBodies has already given every anchored bone a rigidbody, so the parent's can be
        // fetched whatever the record order.
        joint.setConnectedBody(bones[bone.parent].anchor->object().getComponent<Rigidbody>());
        bone.joint = joint;
    }
}

// Adds up a bone and everything below it, storing the subtotal in each record on the way back.
// With the provisional masses, an arm of 1 and its elbow of 1 give the arm a summedMass of 2.
float genericRagdollBuilder::sumMass(int index) {
    BoneInfo& bone = bones[index];
    float mass = 0;
    if (bone.anchor)
        if (const Ref<Rigidbody> body = bone.anchor->object().getComponent<Rigidbody>()) mass = body->mass();
    for (const int child : bone.children) mass += sumMass(child);
    bones[index].summedMass = mass;
    return mass;
}

void genericRagdollBuilder::calculateMass() {
    if (rootBone < 0) return;
    sumMass(rootBone);
    // The test for a positive sum also keeps the division below from dividing by zero.
    if (!setMassOnRagdoll || bones[rootBone].summedMass <= 0) return;

    // With eleven separate bones the densities add up to 16, so a totalMass of 20 gives a factor
    // of 1.25 and the pelvis goes from 2.5 to 3.125.
    const float factor = totalMass / bones[rootBone].summedMass;
    for (const BoneInfo& bone : bones)
        if (bone.anchor)
            if (const Ref<Rigidbody> body = bone.anchor->object().getComponent<Rigidbody>())
                body->setMass(body->mass() * factor);
    // Summed again because the stored subtotals still describe the masses before scaling.
    sumMass(rootBone);
}

// The run-time half.

void genericRagdollBuilder::updateRagdollActivatorParts(bool addingRagdollOnEditorTime) {
    if (!mainRagdollActivator) return;
    List<Ref<Transform>> boneList;
    List<Ref<Rigidbody>> rigidbodies;
    List<Ref<Collider>> colliders;
    for (const BoneInfo& bone : bones) {
        if (!bone.anchor) continue;
        // Bones without a rigidbody are still listed here, so this list can be longer than the
        // other two and its indexes need not match theirs.
        boneList.add(bone.anchor);
        if (const Ref<Rigidbody> body = bone.anchor->object().getComponent<Rigidbody>()) {
            rigidbodies.add(body);
            // Paired with its body even when the bone has no collider, so both lists stay in step.
            colliders.add(bone.anchor->object().getComponent<Collider>());
        }
    }
    mainRagdollActivator->addNewExtraRagdollInfo(characterBody, ragdollName, std::move(boneList),
                                                 std::move(rigidbodies), std::move(colliders), pelvis, rotationYOffset,
                                                 addingRagdollOnEditorTime);
    if (addingRagdollOnEditorTime) Log::debug("Ragdoll Activator components assigned and updated");
}

// Switches collision and simulation together: true enables the colliders and lets physics move the
// bodies, false disables the colliders and makes the bodies kinematic. ragdollActivated is left
// alone.
void genericRagdollBuilder::setActiveRagdollElements(bool state) {
    for (const BoneInfo& bone : bones) {
        if (!bone.anchor) continue;
        SceneObject& anchor = bone.anchor->object();
        if (const Ref<Collider> collider = anchor.getComponent<Collider>()) collider->setEnabled(state);
        if (const Ref<Rigidbody> body = anchor.getComponent<Rigidbody>()) body->setKinematic(!state);
    }
}

void genericRagdollBuilder::activateRagdollState() {
    // Activation runs once; later calls return here because nothing in this class sets the flag
    // back.
    if (ragdollActivated) return;
    ragdollActivated = true;
    for (const BoneInfo& bone : bones) {
        if (!bone.anchor) continue;
        SceneObject& anchor = bone.anchor->object();
        if (const Ref<Collider> collider = anchor.getComponent<Collider>()) {
            collider->setEnabled(true);
            // The pairs are ignored before the body turns non-kinematic, so listed colliders do
            // not push the ragdoll as it is released.
            if (useListToIgnoreOnRagdollActivated)
                for (const Ref<Collider>& other : colliderListToIgnoreOnRagdollActivated)
                    if (other) Physics::ignoreCollision(*collider, *other);
        }
        if (const Ref<Rigidbody> body = anchor.getComponent<Rigidbody>()) {
            body->object().setLayer(Layers::ignoreRaycast);
            body->setKinematic(false);
        }
    }
    // Detached from its parent, the body no longer follows the character's movement.
    if (characterBody) characterBody->transform().setParent(nullptr);
}

void genericRagdollBuilder::activateEventToSendBonesList() {
    List<Ref<Transform>> boneList;
    // Unassigned bones are sent as null entries, which keeps positions equal to those in bones.
    for (const BoneInfo& bone : bones) boneList.add(bone.anchor);
    eventToSentBonesList(boneList);
}

// Rebuilds the list from rigidbodies already present under characterBody, which must be set. These
// records carry no parent, children or limits; they serve registration and switching, not the
// build steps.
void genericRagdollBuilder::getRagdollElementsOnBoneListManually() {
    bones.clear();
    int number = 1;
    for (const Ref<Rigidbody>& body : characterBody->getComponentsInChildren<Rigidbody>(Inactive::Include)) {
        BoneInfo bone;
        bone.name = fmt::format("Bone {}", number++);
        bone.anchor = body->transform();
        bone.joint = body->object().getComponent<RagdollJoint>();
        bones.add(std::move(bone));
    }
    updateRagdollActivatorParts(true);
}

}  // namespace Velmora
