/*
 * Builds, removes and registers the ragdoll of a character that has an animator, taking the bones
 * from its humanoid rig or from fields filled in by hand. createRagdoll runs the whole sequence:
 * find bones, derive axes, record parts, strip old physics, then add colliders, bodies, joints and
 * final masses. The bones list ties the steps together, with parents stored ahead of their
 * children. bonesTransforms keeps the plain transforms, so that physics can be removed even when
 * no part records exist.
 */
#include "framework/Player/CharacterBuilder/ragdollBuilder.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Log.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/RagdollJoint.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/CharacterBuilder/ragdollShapes.h"
#include "framework/Player/ragdollActivator.h"

namespace Velmora {

using namespace engine;
using namespace ragdollShapes;

// Bones.

void ragdollBuilder::getCharacterBones() {
    // In manual mode the bone fields are taken as they stand and only the transform list is
    // refreshed.
    if (!assignBonesManually) {
        if (!animator) {
            Log::debug("WARNING: animator not assigned for the ragdoll builder\n");
            return;
        }
        pelvis = animator->bone(HumanBone::Hips);
        leftHips = animator->bone(HumanBone::LeftUpperLeg);
        leftKnee = animator->bone(HumanBone::LeftLowerLeg);
        rightHips = animator->bone(HumanBone::RightUpperLeg);
        rightKnee = animator->bone(HumanBone::RightLowerLeg);
        leftArm = animator->bone(HumanBone::LeftUpperArm);
        leftElbow = animator->bone(HumanBone::LeftLowerArm);
        rightArm = animator->bone(HumanBone::RightUpperArm);
        rightElbow = animator->bone(HumanBone::RightLowerArm);
        middleSpine = animator->bone(HumanBone::Chest);
        head = animator->bone(HumanBone::Head);
    }
    // Bones that were not found are stored as null entries, which removeRagdoll skips.
    bonesTransforms = {pelvis,    leftHips, leftKnee,   rightHips,   rightKnee, leftArm,
                       leftElbow, rightArm, rightElbow, middleSpine, head};
}

void ragdollBuilder::getCharacterBonesFromEditor() {
    getCharacterBones();
    if (!checkAllBonesFound()) {
        Log::debug("{}", missingBonesWarning);
        // An incomplete set is dropped from the list, though the individual bone fields keep what
        // was found.
        bonesTransforms.clear();
    }
}

bool ragdollBuilder::checkAllBonesFound() const {
    return head && rightElbow && leftElbow && rightArm && leftArm && middleSpine && pelvis && rightHips && leftHips &&
           rightKnee && leftKnee;
}

// Building.

bool ragdollBuilder::createRagdoll() {
    // State from an earlier attempt is reset first, because addPart appends to bones and looks up
    // parents there.
    distance = 0;
    direction = Vec3::zero;
    canBeCreated = true;
    bones.clear();
    bonesTransforms.clear();

    bool created = false;
    // The animator is required even when the bones are assigned by hand; without one nothing is
    // built and the result is false.
    if (animator) {
        const bool lookedUp = !assignBonesManually;
        getCharacterBones();
        if (!checkAllBonesFound()) {
            Log::debug("{}",
                       lookedUp ? "Some bone is not placed in the ragdollBuilder inspector\n" : missingBonesWarning);
            bonesTransforms.clear();
            canBeCreated = false;
        }
        if (canBeCreated) {
            calculateAxes();
            createParts();
            // Removal walks bones, so it has to follow createParts, which fills that list, and
            // come before the loop that adds new components.
            removeRagdoll();
            // One pass is enough because parents come first: by the time a child's joint is made,
            // its parent's rigidbody is already recorded.
            for (int index = 0; index < bones.count(); index++) {
                if (bones[index].colliderType == "capsule") buildCapsule(index);
                buildBodyAndJoint(index);
            }
            buildBoxes();
            buildHead();
            // Runs after the boxes and the head sphere, since it also records the collider of each
            // bone.
            setFinalMasses();
            eventOnCreateRagdoll();
            created = true;
        }
    }

    // The refreshes from here on run after a failed attempt as well.
    VLM_Utils::updateComponent(Ref<Component>(this));
    updateRagdollActivatorParts();
    // Manual assignment holds for one call; the next one reads the bones from the animator again
    // unless the flag is set anew.
    assignBonesManually = false;
    return created;
}

// Needs the pelvis, head and right elbow without testing them; createRagdoll calls it only once
// all bones are found.
void ragdollBuilder::calculateAxes() {
    vectorUp = directionVector(pelvis->pointToLocal(head->position()));
    const Vec3 towardsRightElbow = pelvis->pointToLocal(rightElbow->position());
    // Removing the part along vectorUp keeps only how far the elbow lies to the side or front, so
    // a raised or lowered arm does not tilt the right axis.
    vectorRight = directionVector(towardsRightElbow - project(towardsRightElbow, vectorUp));
    vectorForward = cross(vectorRight, vectorUp);

    // The part records take world axes, and buildBodyAndJoint later turns them into each bone's
    // own space.
    const Quat turn = pelvis->rotation();
    worldRight = turn * vectorRight;
    worldUp = turn * vectorUp;
    worldForward = turn * vectorForward;
}

void ragdollBuilder::createParts() {
    // The order matters: a part's parent must already be in the list. The empty parent name makes
    // the pelvis the root, and its empty collider type leaves its box to buildBoxes.
    addPart("pelvis", pelvis, "", "", {}, {}, 0, 0, 0, hipsScale, hipsMassPercentage);
    addPart("left hips", leftHips, "pelvis", "capsule", worldRight, worldForward, -20, 70, 30, upperLegsScale,
            upperLegsMassPercentage);
    addPart("right hips", rightHips, "pelvis", "capsule", worldRight, worldForward, -20, 70, 30, upperLegsScale,
            upperLegsMassPercentage);
    addPart("left knee", leftKnee, "hips", "capsule", worldRight, worldForward, -80, 0, 0, lowerLegsScale,
            lowerLegsMassPercentage);
    // After the axes come low twist, high twist and swing in degrees, then the radius scale and
    // the share of the total mass in percent.
    addPart("right knee", rightKnee, "hips", "capsule", worldRight, worldForward, -80, 0, 0, lowerLegsScale,
            lowerLegsMassPercentage);
    addPart("middle Spine", middleSpine, "pelvis", "", worldRight, worldForward, -20, 20, 10, spineScale,
            spineMassPercentage);
    addPart("left arm", leftArm, "middle Spine", "capsule", worldUp, worldForward, -70, 10, 50, upperArmsScale,
            upperArmsMassPercentage);
    addPart("right arm", rightArm, "middle Spine", "capsule", worldUp, worldForward, -70, 10, 50, upperArmsScale,
            upperArmsMassPercentage);
    addPart("left elbow", leftElbow, "arm", "capsule", worldForward, worldUp, -90, 0, 0, lowerArmsScale,
            lowerArmsMassPercentage);
    addPart("right elbow", rightElbow, "arm", "capsule", worldForward, worldUp, -90, 0, 0, lowerArmsScale,
            lowerArmsMassPercentage);
    addPart("head", head, "middle Spine", "", worldRight, worldForward, -40, 25, 25, 1, headMassPercentage);
}

void ragdollBuilder::addPart(const std::string& name, Ref<Transform> bone, const std::string& parentName,
                             const std::string& colliderType, Vec3 axis, Vec3 swingAxis, float lowTwist,
                             float highTwist, float swing, float scale, float massPercentage) {
    boneParts part;
    part.name = name;
    part.boneTransform = bone;
    part.colliderType = colliderType;
    part.axis = axis;
    part.swingAxis = swingAxis;
    part.limits = {lowTwist, highTwist};
    part.swingLimit = swing;
    part.scale = scale;
    // Holds a percentage for now; setFinalMasses replaces it with the real mass.
    part.mass = massPercentage;

    if (!parentName.empty()) {
        // "hips" under "left knee" is "left hips".
        int parent = bones.indexWhere([&](const boneParts& other) { return other.name == parentName; });
        // The plain name is tried first, so "pelvis" and "middle Spine" match directly. For "left
        // elbow" the prefix "left " is joined to "arm", giving "left arm". The comparison is
        // case-sensitive.
        if (parent < 0) {
            const std::string side = name.substr(0, name.find(' ') + 1);
            parent = bones.indexWhere([&](const boneParts& other) { return other.name == side + parentName; });
        }
        part.parent = parent;
        // This part is added just below, so the current count is its future index.
        if (parent >= 0) bones[parent].children.add(bones.count());
    }
    bones.add(std::move(part));
}

void ragdollBuilder::buildCapsule(int index) {
    const boneParts& part = bones[index];
    Transform& bone = *part.boneTransform;
    // An upper arm ends at its elbow. An elbow has no child, so the parent segment is repeated
    // beyond it: an arm at x 0.2 and an elbow at 0.5 put the end at 0.8. The parent index is valid
    // because the pelvis is not a capsule.
    const bool singleChild = part.children.count() == 1;
    const Vec3 end = singleChild ? bones[part.children[0]].boneTransform->position()
                                 : bone.position() + (bone.position() - bones[part.parent].boneTransform->position());
    addCapsule(bone, end, !singleChild, part.scale);
}

void ragdollBuilder::buildBodyAndJoint(int index) {
    boneParts& part = bones[index];
    Transform& bone = *part.boneTransform;
    Rigidbody& body = bone.object().addComponent<Rigidbody>();
    body.setMass(part.mass);
    part.boneRigidbody = body;
    // The pelvis is the root and has nothing to be joined to.
    if (part.parent < 0) return;

    const Ref<Rigidbody> parentBody = bones[part.parent].boneRigidbody;
    RagdollJoint& joint = bone.object().addComponent<RagdollJoint>([&](RagdollJoint& made) {
        // The part's axis is in world space, so it is converted to the bone's own space for the
        // joint.
        made.axis = directionVector(bone.directionToLocal(part.axis));
        made.swingAxis = directionVector(bone.directionToLocal(part.swingAxis));
        made.lowTwistLimit = part.limits.x;
        made.highTwistLimit = part.limits.y;
        made.swing1Limit = part.swingLimit;
        made.swing2Limit = 0;
        made.enableProjection = true;
    });
    joint.setAnchor(Vec3::zero);
    joint.setConnectedBody(parentBody);
    part.joint = joint;
}

void ragdollBuilder::buildBoxes() {
    // The same limb bones bound both boxes, once relative to the pelvis and once to the middle
    // spine. The opposite flags passed to clip keep a different side of the middle spine for each.
    Bounds hips = torsoBounds(*pelvis, *leftHips, *rightHips, *leftArm, *rightArm);
    clip(hips, *pelvis, *middleSpine, worldUp, false);
    addBox(*pelvis, hips, hipsScale);

    Bounds chest = torsoBounds(*middleSpine, *leftHips, *rightHips, *leftArm, *rightArm);
    clip(chest, *middleSpine, *middleSpine, worldUp, true);
    addBox(*middleSpine, chest, spineScale);
}

void ragdollBuilder::buildHead() {
    addHeadSphere(*head, *pelvis, *leftArm, *rightArm);
}

void ragdollBuilder::setFinalMasses() {
    for (boneParts& part : bones) {
        part.boneCollider = part.boneTransform->object().getComponent<Collider>();
        // With a totalMass of 70 and a share of 20 percent the bone gets 14. In the other mode
        // every bone gets the whole totalMass, not a fraction of it.
        const float mass = setSameMassToEachBone ? totalMass : totalMass * part.mass / 100;
        part.boneRigidbody->setMass(mass);
        // The percentage is overwritten here, so running this again without fresh parts would read
        // the mass as a percentage.
        part.mass = mass;
    }
    ragdollAdded = true;
}

// Removing and registering.

bool ragdollBuilder::removeRagdoll() {
    if (!animator) return false;
    // With no part records, the transform list is the only trace of which bones may carry physics.
    if (bones.empty())
        for (const Ref<Transform>& bone : bonesTransforms)
            if (bone) removePhysics(bone->object());
    for (const boneParts& part : bones) {
        if (!part.boneTransform) continue;
        SceneObject& bone = part.boneTransform->object();
        // The joint goes first, since it depends on the rigidbody removed next.
        if (const Ref<Joint> joint = bone.getComponent<Joint>()) destroyNow(joint);
        if (const Ref<Rigidbody> body = bone.getComponent<Rigidbody>()) destroyNow(body);
        if (const Ref<Collider> collider = bone.getComponent<Collider>()) destroyNow(collider);
    }
    ragdollAdded = false;
    return true;
}

bool ragdollBuilder::removeRagdollFromEditor() {
    // The lists are cleared only afterwards because removal reads them to find the bones. The
    // activator is refreshed last, so it collects what remains.
    removeRagdoll();
    bones.clear();
    bonesTransforms.clear();
    updateRagdollActivatorParts();
    return true;
}

// Affects collision only; the rigidbodies keep their state. Bones without a collider are skipped.
void ragdollBuilder::setRagdollCollidersState(bool state) {
    if (!animator) return;
    for (const boneParts& part : bones)
        if (part.boneTransform)
            if (const Ref<Collider> collider = part.boneTransform->object().getComponent<Collider>())
                collider->setEnabled(state);
}

void ragdollBuilder::updateRagdollActivatorParts() {
    // The activator is optional. When present, it rebuilds its collider, rigidbody and body part
    // lists, which would otherwise still describe the ragdoll from before the change.
    if (!mainRagdollActivator) return;
    mainRagdollActivator->setBodyColliderList();
    mainRagdollActivator->setBodyRigidbodyList();
    mainRagdollActivator->setBodyParts();
    Log::debug("Ragdoll Activator components assigned and updated");
}

}  // namespace Velmora
