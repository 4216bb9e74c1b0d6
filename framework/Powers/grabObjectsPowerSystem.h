#pragma once

#include <string>

#include "framework/Framework.h"

namespace engine {
class ClipPlayer;
class Rigidbody;
class Slider;
}  // namespace engine

namespace Velmora {

class grabObjects;
class otherPowers;

/// A power that lifts every tagged physics object around the character, or the one under the view, to a ring of
/// carry points, keeps them floating there, and on release lets them fall or hurls them all at what the camera looks
/// at with a charged force.
class grabObjectsPowerSystem : public engine::Component {
public:
    /// One lifted object, with its carry points and what it had before.
    struct grabbedObject {
        Ref<SceneObject> objectToMove;  ///< Cleared when it was let go on its own.
        Ref<Transform> objectToFollowFirstPerson;
        Ref<Transform> objectToFollowThirdPerson;
        std::string objectTag;
        int objectLayer = 0;
        Ref<engine::Rigidbody> mainRigidbody;
        Ref<engine::Collider> objectCollider;  ///< The collider it was found by.
    };

    bool grabObjectsEnabled = false;  ///< The grab input works.
    float grabRadius = 10;  ///< Of the search sphere.
    List<std::string> ableToGrabTags;
    LayerMask layerToDamage;  ///< Of the view rays: the single grab and the throw's aim.
    LayerMask layerToDetectObjects;  ///< Of the search sphere.
    float carryObjectsSpeed = 5;  ///< Velocity toward the carry point, a second per metre.
    float minForceToLaunchObjects = 300;  ///< A release at or below it lets the objects fall.
    float maxForceToLaunchObjects = 3500;  ///< The charge grows while below it.
    float addForceToLaunchObjectsSpeed = 1200;  ///< Charge a second.
    float waitTimeToDropObjects = 1;  ///< Seconds after the lift before any charge or release.
    bool useCarryObjectsPositionOffset = false;
    Vec3 carryObjectsPositionOffset;  ///< In the carry point's space.
    bool grabSingleObjectOnCameraView = false;  ///< Only the object under the view.
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameListOnGrabObject;
    List<std::string> remoteEventNameListOnDropObject;
    bool carryingObjects = false;
    bool firstPersonActive = false;
    bool firstPersonPreviouslyActive = false;  ///< The view at the last re-parenting.
    List<grabbedObject> grabbedObjectList;
    bool useEventsOnThrowObjects = false;
    CallbackList<> eventOnThrowObjects;
    CallbackList<> eventOnDropObjects;
    Ref<grabObjects> grabObjectsManager;
    Ref<Transform> mainCameraTransform;
    Ref<otherPowers> mainOtherPowers;
    Ref<Transform> carryObjectsTransform;  ///< The search sphere is centred a metre above it.
    List<Ref<Transform>> carryObjectsTransformFirstPersonList;
    List<Ref<Transform>> carryObjectsTransformThirdPersonList;
    bool useCarryObjectsAnimation = true;
    Ref<engine::ClipPlayer> carryObjectsTransformAnimation;
    std::string carryObjectsAnimationName = "grabObjects";
    Ref<engine::Slider> slider;  ///< Shows the charge.
    Ref<engine::Collider> mainPlayerCollider;
    Ref<Transform> closestCarryObjecsTransformFirstPerson;
    Ref<Transform> closestCarryObjecsTransformThirdPerson;
    float currentForceToLaunchObjects = 0;  ///< The charge.
    bool playerCurrentlyBusy = false;
    bool canMove = false;
    Ref<SceneObject> currentGrabbedObject;
    Vec3 currentObjectPosition;
    Vec3 nextObjectPosition;
    float currentObjectDistance = 0;
    float lastTimeObjectsGrabbed = 0;

    void onPhysicsStep() override;

    void inputGrabObjects();
    void inputHoldToLaunchObjects();
    void inputReleaseToLaunchObjects();
    /// Lets that object go where it is and forgets it.
    void checkIfDropObject(Ref<SceneObject> object);
    void setGrabObjectsEnabledState(bool state) { grabObjectsEnabled = state; }

    // Steps.
    void grabCloseObjects();
    void grabSingleObject();
    void checkObjectToGrab(Ref<engine::Collider> collider, int ignoreRaycastLayerIndex);
    void addForceToLaunchObjects();
    void dropObjects();
    void dropObject(grabbedObject& record, Vec3 aimPoint);

private:
    void reparentForView();
    Ref<Transform> nearestCarryPoint(const List<Ref<Transform>>& points, Vec3 position);
    Vec3 aimPoint();
};

}  // namespace Velmora
