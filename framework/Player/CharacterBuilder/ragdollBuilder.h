#pragma once

#include <string>

#include "framework/Framework.h"

namespace engine {
class Animator;
class Collider;
class RagdollJoint;
class Rigidbody;
}  // namespace engine

namespace Velmora {

class ragdollActivator;

/// Gives a humanoid skeleton its ragdoll: a collider, a rigid body and a joint to the parent bone on eleven bones,
/// sized from the skeleton and weighed by the share of each limb. Run while a character is set up; the character's
/// `ragdollActivator` is told of the pieces afterwards.
class ragdollBuilder : public engine::Component {
public:
    /// One part of the last build.
    struct boneParts {
        std::string name;
        Ref<Transform> boneTransform;
        Ref<engine::RagdollJoint> joint;
        int parent = -1;  ///< Index of the parent part; -1 for the pelvis.
        std::string colliderType;  ///< "capsule", or empty for none.
        Vec3 axis;  ///< World twist axis.
        Vec3 swingAxis;  ///< World swing axis.
        Vec2 limits;  ///< Low and high twist limit, degrees.
        float swingLimit = 0;  ///< Degrees.
        float scale = 0;
        float mass = 0;  ///< The share in percent while building, the mass afterwards.
        float childrenMass = 0;
        List<int> children;  ///< Indices of the child parts.
        Ref<engine::Collider> boneCollider;
        Ref<engine::Rigidbody> boneRigidbody;
    };

    Ref<engine::Animator> animator;  ///< Required for building and removing.
    Ref<ragdollActivator> mainRagdollActivator;

    // The eleven bones.
    Ref<Transform> head;
    Ref<Transform> rightElbow;
    Ref<Transform> leftElbow;
    Ref<Transform> rightArm;
    Ref<Transform> leftArm;
    Ref<Transform> middleSpine;
    Ref<Transform> pelvis;
    Ref<Transform> rightHips;
    Ref<Transform> leftHips;
    Ref<Transform> rightKnee;
    Ref<Transform> leftKnee;

    bool setSameMassToEachBone = false;  ///< Every body gets `totalMass` instead of its share.
    float totalMass = 0;  ///< Kilograms of the whole ragdoll; each character sets it.
    bool assignBonesManually = false;  ///< Take the bone fields as they are, for the next build only.

    // Collider size factors.
    float hipsScale = 1;
    float upperLegsScale = 0.2f;
    float lowerLegsScale = 0.2f;
    float upperArmsScale = 0.25f;
    float lowerArmsScale = 0.2f;
    float spineScale = 1;

    // Percent of the total mass for each bone; legs and arms count for each side, so that they add up to 100.
    float hipsMassPercentage = 20;
    float upperLegsMassPercentage = 9;
    float lowerLegsMassPercentage = 8;
    float upperArmsMassPercentage = 7;
    float lowerArmsMassPercentage = 6;
    float spineMassPercentage = 10;
    float headMassPercentage = 10;

    bool ragdollAdded = false;
    List<boneParts> bones;
    List<Ref<Transform>> bonesTransforms;  ///< The eleven bones in lookup order, pelvis first and head last.
    CallbackList<> eventOnCreateRagdoll;

    Vec3 vectorRight = Vec3::right;  ///< Reference axes in the pelvis's space.
    Vec3 vectorUp = Vec3::up;
    Vec3 vectorForward = Vec3::forward;
    Vec3 worldRight = Vec3::right;
    Vec3 worldUp = Vec3::up;
    Vec3 worldForward = Vec3::forward;

    bool canBeCreated = false;
    float distance = 0;
    Vec3 direction;

    bool createRagdoll();
    bool removeRagdoll();
    bool removeRagdollFromEditor();
    void getCharacterBones();
    void getCharacterBonesFromEditor();
    bool checkAllBonesFound() const;
    void enableRagdollColliders() { setRagdollCollidersState(true); }
    void disableRagdollColliders() { setRagdollCollidersState(false); }
    void setRagdollCollidersState(bool state);
    void updateRagdollActivatorParts();
    void getAnimator(Ref<engine::Animator> newAnimator) { animator = newAnimator; }
    void setRagdollActivator(Ref<ragdollActivator> newRagdollActivator) { mainRagdollActivator = newRagdollActivator; }

private:
    void calculateAxes();
    void createParts();
    void addPart(const std::string& name, Ref<Transform> bone, const std::string& parentName,
                 const std::string& colliderType, Vec3 axis, Vec3 swingAxis, float lowTwist, float highTwist,
                 float swing, float scale, float massPercentage);
    void buildCapsule(int index);
    void buildBodyAndJoint(int index);
    void buildBoxes();
    void buildHead();
    void setFinalMasses();
};

}  // namespace Velmora
