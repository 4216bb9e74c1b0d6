#pragma once

#include <optional>
#include <string>

#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Routine.h"
#include "framework/Framework.h"
#include "framework/GrabObjects/heldObjects.h"

namespace engine {
class ClipPlayer;
class Material;
class PhysicsMaterial;
class Slider;
}  // namespace engine

namespace Velmora {

class artificialObjectGravity;
class grabbedObjectState;
class playerWeaponSystem;

/// A weapon that takes the object under the aim and holds it floating in front of the camera by driving its body's
/// velocity; holding the fire input charges a throw, and the release launches the object. It can also give the held
/// object a gravity of its own along the view.
class gravityGun : public engine::Component {
public:
    enum class grabMode { powers = 0, realistic = 1 };

    // Holding.
    float holdDistance = 3;  ///< In front of the camera.
    float maxDistanceHeld = 4;  ///< Part of the hold limit.
    float maxDistanceGrab = 10;  ///< Reach of the aim.
    float holdSpeed = 10;  ///< Velocity gain toward the hold point, a second.
    float rotationSpeed = 0;  ///< Turn rate toward the camera's rotation.
    grabMode currentGrabMode = grabMode::powers;
    std::string grabbedObjectTag;
    std::string grabbedObjectLayer;
    LayerMask layer;  ///< What the aim hits.
    List<std::string> ableToGrabTags;

    // Own gravity.
    bool changeGravityObjectsEnabled = true;
    LayerMask gravityObjectsLayer;
    std::string layerForCustomGravityObject;
    Shared<engine::PhysicsMaterial> highFrictionMaterial;

    // Throwing.
    float rotorRotationSpeed = 20;  ///< Degrees a second while holding.
    float rotorRotationSpeedOnThrowCharge = 40;  ///< Degrees a second while charging.
    float minTimeToIncreaseThrowForce = 300;  ///< A charge above it throws.
    float increaseThrowForceSpeed = 1500;  ///< Charge a second.
    float extraThorwForce = 10;  ///< Added to a charged throw.
    float maxThrowForce = 3500;  ///< Charge cap and slider maximum.
    engine::ForceMode powerForceMode = engine::ForceMode::Force;
    bool useThrowObjectsLayer = true;  ///< Throws go at what the view points at.
    LayerMask throwObjectsLayerToCheck;
    float throwPower = 0;  ///< The realistic throw.
    engine::ForceMode realisticForceMode = engine::ForceMode::Force;

    // Placement.
    bool grabInFixedPosition = false;  ///< Held where it was taken instead of in front of the camera.
    bool rotateToCameraInFixedPosition = false;
    bool rotateToCameraInFreePosition = false;

    // Events and looks.
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameListOnGrabObject;
    List<std::string> remoteEventNameListOnDropObject;
    bool useForceWhenObjectDropped = false;  ///< An uncharged release pushes the object.
    bool useForceWhenObjectDroppedOnFirstPerson = false;
    bool useForceWhenObjectDroppedOnThirdPerson = false;
    float forceWhenObjectDroppedOnFirstPerson = 0;
    float forceWhenObjectDroppedOnThirdPerson = 0;
    bool enableTransparency = true;  ///< A held object is seen through.
    Shared<engine::Material> pickableShader;
    float alphaTransparency = 0.5f;
    bool launchedObjectsCanMakeNoise = false;
    float minObjectSpeedToActivateNoise = 0;  ///< The throw force from which they do.
    bool canUseWeapon = true;
    bool useRotor = true;
    Ref<Transform> rotor;  ///< Spins about its own z.
    Ref<engine::ClipPlayer> animationSystem;  ///< The focus animation.
    Ref<engine::Slider> powerSlider;
    bool showDebugPrint = false;
    bool useEventOnObjectFound = false;
    CallbackList<> eventOnObjectFound;
    CallbackList<> eventOnObjectLost;
    bool useEventOnObjectGrabbedDropped = false;
    CallbackList<> eventOnObjectGrabbed;
    CallbackList<> eventOnObjectDropped;
    bool useEventOnLaunchObjects = false;
    CallbackList<> eventOnLaunchObjects;
    bool useEventOnChangeGravityGunActiveState = false;
    CallbackList<> eventOnGravityGunActive;
    CallbackList<> eventOnGravityGunDeactivate;
    CallbackList<> secondaryFunctionEventPressDown;
    CallbackList<> secondaryFunctionEventPress;
    CallbackList<> secondaryFunctionEventPressUp;
    Ref<playerWeaponSystem> mainPlayerWeaponSystem;

    // Targeting.
    bool weaponActive = false;
    bool objectFocus = false;  ///< A grabbable object is under the aim.
    Ref<SceneObject> currentObjectToGrabFound;

    // The held object.
    Ref<SceneObject> objectHeld;  ///< Whose body is driven.
    Ref<engine::Rigidbody> objectHeldRigidbody;
    Ref<SceneObject> currentCharacterGrabbed;  ///< What the grab was made on: a character, a vehicle or the object.
    bool objectIsVehicle = false;
    bool grabbedObjectIsRagdoll = false;

    // Holding.
    float orignalHoldDistance = 0;  ///< The authored hold distance. Content spells it so.
    bool grabbed = false;  ///< The hold has latched.
    float timer = 0;  ///< Until the latch.
    float currentMaxDistanceHeld = 0;
    float currentDistanceToGrabbedObject = 0;
    float currentGrabExtraDistance = 0;
    Ref<Transform> currentHoldTransform;
    Vec3 nextObjectHeldPosition;
    Ref<Transform> fixedGrabedTransform;  ///< "Fixed Grabbed Transform", under the camera.

    // Throwing.
    float holdTimer = 0;  ///< The charge.
    bool chargingThrowObject = false;
    Ref<SceneObject> currentObjectToThrow;
    Vec3 throwObjectDirection;

    // Stored for the drop.
    bool grabbedObjectTagLayerStored = false;
    std::string originalGrabbedObjectTag;
    int originalGrabbedObjectLayer = 0;
    List<int> currentObjectGrabbedLayerList;  ///< Of each body collider of a held ragdoll.
    std::optional<engine::FrozenAxes> objectHeldRigidbodyConstraints;  ///< Empty when none is stored.
    Ref<artificialObjectGravity> currentArtificialObjectGravity;
    Ref<grabbedObjectState> currentGrabbedObjectState;
    bool currentObjectWasInsideGravityRoom = false;
    bool componentsInitialized = false;

    // The character's parts.
    Ref<SceneObject> playerGameObject;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Transform> mainCameraTransform;

    void onStart() override;
    void onUpdate() override;

    // Input and events.
    void inputGrabObject();
    void inputHoldToLaunchObject();
    void inputReleaseToLaunchObject();
    void inputResetFixedGrabedTransformPosition();
    void activateSecondaryFunctionPressDown();
    void activateSecondaryFunctionPress();
    void activateSecondaryFunctionPressUp();
    void setWeaponActiveState(bool state);
    void setCanUseWeaponState(bool state);
    void setNewGravityToGrabbedObject();
    void throwRealisticGrabbedObject();
    void checkIfDropObject(Ref<SceneObject> objectToCheck);
    void rotateRotor(float speed);
    Ref<SceneObject> getGrabbedObject() const { return objectHeld; }
    bool isGrabbedObject() const { return bool(objectHeld); }
    bool isCarryingObject() const { return grabbed; }
    bool isCurrentObjectToGrabFound(Ref<SceneObject> objectToCheck) const {
        return objectToCheck && objectToCheck == currentObjectToGrabFound;
    }

    // Steps.
    void grabObject();
    void grabCurrenObject(Ref<SceneObject> objectToGrab);
    void dropObject();
    void launchObject();
    void addForceToLaunchObject();
    void addForceToThrownRigidbody(Ref<SceneObject> objectToThrow, float force);
    void checkJointsInObject(Ref<SceneObject> objectToThrow, float force);
    void checkIfEnableNoiseOnCollision(Ref<SceneObject> objectToThrow, float force);
    bool checkTypeObject(Ref<SceneObject> objectToCheck);
    void checkObjectFoundOrLostState();
    void initializeComponents();
    void resetFixedGrabedTransformPosition();
    void stopResetFixedGrabedTransformPositionCoroutine();

    /// What this gun shares with the other holders.
    heldObjectSettings holdSettings() const;

private:
    Routine resetFixedGrabedTransform();
    void holdObject();
    void setFocus(bool state, bool withEvent);
    void computeThrowDirection();
    bool isHolderOrHeld(const engine::RayHit& hit) const;

    engine::RoutineHandle resetRoutine;
};

}  // namespace Velmora
