#pragma once

#include <string>

#include "engine/Animation/Humanoid.h"
#include "engine/Core/Color.h"
#include "framework/Framework.h"

namespace engine {
class Rigidbody;
}

namespace Velmora {

class grabObjects;
class grabPhysicalObjectMeleeAttackSystem;

/// What a carry in the hands needs to know of the object, packed anew at every grab and handed to the grabber.
struct grabPhysicalObjectInfo {
    Ref<SceneObject> objectToGrab;
    bool IKSystemEnabled = true;
    bool changeAnimationSpeed = false;
    float animationSpeed = 1;
    bool setNewMovementTreeID = false;
    int newMovementTreeID = 0;
    bool applyAnimatorVelocityWithoutMoving = false;
    bool disableJumpOnGrabbedObject = false;
    bool disableRunOnGrabbedObject = false;
    bool disableCrouchOnGrabbedObjet = false;
    Ref<Transform> rightHandPosition;
    Ref<Transform> lefHandPosition;
    bool useRightHand = true;
    bool useLeftHand = true;
    bool useRightElbow = false;
    bool useLeftElbow = false;
    Ref<Transform> rightElbowPosition;
    Ref<Transform> lefElbowPosition;
    bool useRightHandForObjectParent = true;
    bool useAnimationGrabbingHand = false;
    int rightGrabbingHandID = 0;
    int leftGrabbingHandID = 0;
};

/// An object that a character picks up and carries in its hands: any carried object, a carried body, and every melee
/// weapon and shield. Characters that step into its trigger are offered it; while carried its trigger is off, and it
/// can give its bodies another mass and layer, make extra bodies kinematic and keep a carried body from getting up.
class grabPhysicalObjectSystem : public engine::Component {
public:
    // Carry and registration.
    bool grabObjectPhysically = true;  ///< Clear, the trigger offers it to nobody.
    LayerMask layerForUsers;  ///< Of the character colliders that the trigger accepts.
    Vec3 colliderScale;  ///< Size of the grabber's cloned box collider while carried.
    Vec3 colliderOffset;  ///< Centre of that box.
    bool setRigidbodyMassValue = false;  ///< While carried its bodies get this mass and the layer "Ignore Raycast".
    float rigidbodyMassValue = 1;
    std::string tagForObjectWhenActive;  ///< "box" when empty.
    std::string tagForObjectWhenInactive;  ///< "Untagged" when empty.
    bool carryObjectOutOfPlayerBody = false;  ///< Third person: hangs from a transform that follows the carry place.
    bool disableObjectColliderWhileGrabbed = false;

    // What carrying it does to the character.
    bool changeAnimationSpeed = false;
    float animationSpeed = 1;  ///< The walk speed, 0 to 1.
    bool setNewMovementTreeID = false;
    int newMovementTreeID = 0;  ///< The animator's movement set while carrying.
    bool applyAnimatorVelocityWithoutMoving = false;
    bool disableJumpOnGrabbedObject = false;
    bool disableRunOnGrabbedObject = false;
    bool disableCrouchOnGrabbedObjet = false;

    // In which views it may be taken.
    bool checkViewToGrabObject = false;
    bool canBeGrabbedOnFirstPerson = true;
    bool canBeGrabbedOnThirdPerson = true;

    // Where it sits.
    Ref<Transform> referencePosition;  ///< Its local pose under the hand place, in both views.
    bool useReferencePositionForEveryView = false;
    Ref<Transform> referencePositionThirdPerson;
    Ref<Transform> referencePositionFirstPerson;
    Ref<Transform> referencePositionToKeepObject;  ///< While sheathed on the body.
    bool useBoneToKeepObject = false;  ///< Sheathed, it hangs from a body point instead of the grabber's keep place.
    engine::HumanBone boneToKeepObject = engine::HumanBone::Hips;
    bool useMountPointToKeepObject = false;
    std::string mountPointTokeepObjectName;

    // Hands.
    bool IKSystemEnabled = true;  ///< Clear, it is parented to a hand bone in third person.
    bool useRightHand = true;
    bool useLeftHand = true;
    Ref<Transform> rightHandPosition;
    Ref<Transform> lefHandPosition;
    bool useRightElbow = false;
    bool useLeftElbow = false;
    Ref<Transform> rightElbowPosition;
    Ref<Transform> lefElbowPosition;
    bool useAnimationGrabbingHand = false;
    int rightGrabbingHandID = 0;
    int leftGrabbingHandID = 0;
    bool useRightHandForObjectParent = true;  ///< Without IK, parented to the right hand, else the left.

    // Extra bodies, melee weapon, carried character.
    bool setExtraListKinematic = false;
    List<Ref<engine::Rigidbody>> extraListKinematic;
    bool useMeleeAttackSystem = false;  ///< It is a melee weapon.
    Ref<grabPhysicalObjectMeleeAttackSystem> mainGrabPhysicalObjectMeleeAttackSystem;
    bool objectIsCharacter = false;  ///< It is a character's body.
    Ref<SceneObject> character;  ///< That character.
    Ref<Transform> characterBody;  ///< Where the carried part goes back to on drop.

    // Events.
    bool useEventsOnGrabDrop = false;
    CallbackList<> eventOnGrab;
    CallbackList<> eventOnDrop;
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameListOnStart;
    List<std::string> remoteEventNameListOnEnd;

    // Set-up data of the object's template; nothing at play reads them.
    bool objectMeshInsideMainParent = false;
    Ref<Transform> objectMeshMainParent;
    bool useMeshCollider = false;
    bool useBoxCollider = false;
    bool showGizmo = false;
    Color gizmoColor{1, 0, 0, 1};

    Ref<SceneObject> objectToGrabParent;  ///< What is carried; this object when found empty.
    Ref<engine::Collider> grabObjectTrigger;  ///< Finds the characters.
    Ref<engine::Collider> mainCollider;  ///< The object's solid collider.

    // Runtime state.
    bool objectGrabed = false;
    bool keepGrabbedObjectState = false;  ///< Sheathed on the body rather than in the hands.
    List<Ref<grabObjects>> grabObjectsList;  ///< Grabbers inside the trigger, once for each entry.
    Ref<Transform> currentObjectParent;
    Ref<grabObjects> grabObjectsManager;  ///< Who carries it.
    Ref<SceneObject> currentUser;  ///< The character last accepted by the trigger; hears the remote events.
    Ref<grabObjects> currentGrabObjectDetected;
    List<Ref<engine::Rigidbody>> rigidbodyList;  ///< With the two below, as they were at the first grab.
    List<float> rigidbodyMassList;
    List<int> layerMaskList;
    Vec3 lastPositionBeforeGrabbed;
    Quat lastRotationBeforeGrabbed;
    Vec3 lastPositionBeforeDropped;
    Quat lastRotationBeforeDropped;
    Ref<Transform> lastParentAssigned;  ///< Kept for the melee throw.

    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    // Called by the grabber.
    void grabObject(Ref<SceneObject> currentPlayer);
    void dropObject();
    bool isGrabObjectPhysicallyEnabled() const { return grabObjectPhysically; }
    bool isCanBeGrabbedOnFirstPersonEnabled() const { return canBeGrabbedOnFirstPerson; }
    bool isCanBeGrabbedOnThirdPersonEnabled() const { return canBeGrabbedOnThirdPerson; }
    bool hasObjectMeleeAttackSystem() const { return useMeleeAttackSystem; }
    Ref<grabPhysicalObjectMeleeAttackSystem> getMainGrabPhysicalObjectMeleeAttackSystem() const {
        return mainGrabPhysicalObjectMeleeAttackSystem;
    }
    bool isUseReferencePositionForEveryViewActive() const { return useReferencePositionForEveryView; }
    Ref<Transform> getReferencePosition() const { return referencePosition; }
    Ref<Transform> getReferencePositionThirdPerson() const { return referencePositionThirdPerson; }
    Ref<Transform> getReferencePositionFirstPerson() const { return referencePositionFirstPerson; }
    void setKeepOrCarryGrabbebObjectState(bool state);
    void assignObjectParent(Ref<Transform> parent) { currentObjectParent = parent; }
    Ref<Transform> getCurrentObjectParent() const { return currentObjectParent; }
    /// Hooks for when the object gets its hand parent; they change nothing.
    void checkParentAssignedState() {}
    void checkNewParentAssignedState(Ref<Transform>) {}

    // Called by others.
    void setCurrentPlayer(Ref<SceneObject> newPlayer);
    void setGrabObjectTriggerState(bool state);
    void setMainColliderEnabledState(bool state);
    void disableGrabPhysicalObject();
    void setGrabObjectPhysicallyEnabledState(bool state) { grabObjectPhysically = state; }
    void disableGrabPhysicalObjectComponent();
    void removeAllGrabObjectsFound();
    void setActiveOrInactiveObjectState(bool state);
    void activateReturnProjectilesOnContact();
    void checkEventsOnGrabDrop(bool state);
    void checkRemoteEvents(bool state);
    void checkRemoteEventOnStart();
    void checkRemoteEventOnEnd();
    Vec3 getLastPositionBeforeGrabbed() const { return lastPositionBeforeGrabbed; }
    Quat getLastRotationBeforeGrabbed() const { return lastRotationBeforeGrabbed; }
    Vec3 getLastPositionBeforeDropped() const { return lastPositionBeforeDropped; }
    Quat getLastRotationBeforeDropped() const { return lastRotationBeforeDropped; }
    void setLastParentAssigned(Ref<Transform> parent) { lastParentAssigned = parent; }
    Ref<Transform> getLastParentAssigned() const { return lastParentAssigned; }
    void setCharacter(Ref<SceneObject> newCharacter) { character = newCharacter; }
    void setCharacterBody(Ref<Transform> newCharacterBody) { characterBody = newCharacterBody; }
    void setObjectToGrabParent(Ref<SceneObject> newParent) { objectToGrabParent = newParent; }
    void setRigidbodyList();

    /// A collider entered (true) or left the trigger.
    void checkTriggerInfo(engine::Collider& other, bool isEnter);

private:
    void fillObjectToGrabParent();
};

}  // namespace Velmora
