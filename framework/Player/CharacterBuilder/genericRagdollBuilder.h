#pragma once

#include <string>

#include "framework/Framework.h"

namespace engine {
class Collider;
class RagdollJoint;
}  // namespace engine

namespace Velmora {

class ragdollActivator;

/// Gives any skeleton whose eleven bones are assigned by hand (a creature body) its ragdoll, with fixed radius
/// scales and densities. At run time it registers the body's ragdoll under `ragdollName` with the character's
/// `ragdollActivator` when the body is spawned, and can switch the body's own ragdoll on.
class genericRagdollBuilder : public engine::Component {
public:
    enum class colliderKind { none, capsule };

    /// One bone of the ragdoll.
    struct BoneInfo {
        std::string name;
        Ref<Transform> anchor;
        Ref<engine::RagdollJoint> joint;
        int parent = -1;  ///< Index of the parent record; -1 for the pelvis.
        float minLimit = 0;  ///< Degrees.
        float maxLimit = 0;
        float swingLimit = 0;
        Vec3 axis;  ///< World twist axis.
        Vec3 normalAxis;  ///< World swing axis.
        float radiusScale = 0;
        colliderKind colliderType = colliderKind::none;
        List<int> children;
        float density = 0;
        float summedMass = 0;
    };

    std::string ragdollName = "New Ragdoll";
    bool setMassOnRagdoll = false;  ///< Otherwise every body keeps the engine's default mass.
    float totalMass = 20;  ///< Kilograms, with `setMassOnRagdoll`.
    bool flipForward = false;
    float rotationYOffset = 0;  ///< Yaw handed to the ragdoll component with the ragdoll, degrees.

    Vec3 right = Vec3::right;  ///< Reference axes in the pelvis's space, from the last axis calculation.
    Vec3 up = Vec3::up;
    Vec3 forward = Vec3::forward;
    Vec3 worldRight = Vec3::right;
    Vec3 worldUp = Vec3::up;
    Vec3 worldForward = Vec3::forward;

    // The eleven bones.
    Ref<Transform> pelvis;
    Ref<Transform> leftHips;
    Ref<Transform> leftKnee;
    Ref<Transform> rightHips;
    Ref<Transform> rightKnee;
    Ref<Transform> leftArm;
    Ref<Transform> leftElbow;
    Ref<Transform> rightArm;
    Ref<Transform> rightElbow;
    Ref<Transform> middleSpine;
    Ref<Transform> head;

    bool useListToIgnoreOnRagdollActivated = false;
    List<Ref<engine::Collider>> colliderListToIgnoreOnRagdollActivated;
    List<BoneInfo> bones;
    bool ragdollActivated = false;
    CallbackList<List<Ref<Transform>>> eventToSentBonesList;
    Ref<ragdollActivator> mainRagdollActivator;  ///< Set when the body is spawned.
    Ref<SceneObject> characterBody;  ///< The body's mesh root.
    int rootBone = -1;  ///< The pelvis record.

    void buildRagdoll();
    void wizardUpdate();
    void wizardCreate();
    void removeRagdoll();
    std::string CheckConsistency();
    void updateRagdollActivatorParts(bool addingRagdollOnEditorTime);
    void updateRagdollActivatorPatsIngame() { updateRagdollActivatorParts(false); }
    void enableRagdollElements() { setActiveRagdollElements(true); }
    void disableRagdollElements() { setActiveRagdollElements(false); }
    void setActiveRagdollElements(bool state);
    void activateRagdollState();
    void activateEventToSendBonesList();
    void getRagdollElementsOnBoneListManually();

private:
    bool allBonesAssigned() const;
    void prepareBones();
    void addBone(const std::string& name, Ref<Transform> anchor, const std::string& parentName, colliderKind collider,
                 Vec3 axis, Vec3 normalAxis, float minLimit, float maxLimit, float swingLimit, float radiusScale,
                 float density);
    void calculateAxes();
    void buildCapsules();
    void buildBreastColliders();
    void buildHead();
    void buildBodies();
    void buildJoints();
    void calculateMass();
    float sumMass(int index);
};

}  // namespace Velmora
