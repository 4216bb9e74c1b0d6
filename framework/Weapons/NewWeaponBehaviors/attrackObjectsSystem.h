#pragma once

#include <string>

#include "engine/Scene/Routine.h"
#include "framework/Framework.h"
#include "framework/GrabObjects/heldObjects.h"

namespace engine {
class Slider;
enum class ForceMode;
}  // namespace engine

namespace Velmora {

class playerWeaponSystem;

/// A weapon that gathers the tagged physics objects around its attraction point, keeps them floating there, and on
/// release throws them all at what the camera looks at, or lets them fall when too little was charged.
class attrackObjectsSystem : public engine::Component {
public:
    using grabbedObject = Velmora::grabbedObject;

    // Settings.
    bool attractionEnabled = false;
    bool attractionApplyForce = true;  ///< Pull by force; otherwise by velocity.
    float attractionRadius = 20;
    LayerMask layerToSearch;
    List<std::string> tagToLocate;  ///< Tags that are attracted.
    float attractionVelocity = 10;  ///< Velocity gain a second in velocity mode.
    float attractionForce = 1000;  ///< Pull in force mode.
    engine::ForceMode forceMode{};  ///< Of the pull.
    float maxThrowForce = 3500;  ///< Charge cap and slider maximum.
    float increaseThrowForceSpeed = 1500;  ///< Charge a second.
    LayerMask layerToDamage;  ///< What the throw aims at.
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameListOnGrabObject;
    List<std::string> remoteEventNameListOnDropObject;
    CallbackList<> eventsOnActivateAttraction;
    CallbackList<> eventOnDeactivateAttraction;
    Ref<engine::Slider> powerSlider;
    Ref<Transform> attractionPosition;  ///< Where the objects gather.
    Ref<Transform> mainCameraTransform;  ///< The aim's origin; this object's when unset.
    Ref<SceneObject> playerGameObject;  ///< The character; this object when unset.
    Ref<engine::Collider> playerCollider;
    Ref<playerWeaponSystem> mainPlayerWeaponSystem;

    // State.
    bool attractionActive = false;
    bool carryingObjects = false;
    List<grabbedObject> grabbedObjectList;
    float currentForceToLaunchObjects = 0;  ///< The charge.
    float lastTimeActivateAttraction = 0;
    bool componentsInitialized = false;

    void onCreate() override;
    void onPhysicsStep() override;

    void setAttractionEnabledState(bool state) { attractionEnabled = state; }
    void inputGrabObjects();
    void inputHoldToLaunchObject();
    void inputReleaseToLaunchObject();
    /// Drops the first record of that object without a throw, and forgets its object until the release.
    void checkIfDropObject(Ref<SceneObject> objectToCheck);

    void grabCloseObjects();
    void addForceToLaunchObjects();
    void dropObjects();
    void dropObject(grabbedObject& record, Vec3 launchPoint);
    void initializeComponents();

    /// What this weapon shares with the other holders.
    heldObjectSettings holdSettings() const;

private:
    Routine checkGrabObject();
    bool inputsAccepted() const;
    /// All of the object's own colliders, found by the search or not.
    void ignoreCharacterCollisions(Ref<SceneObject> held, bool ignore);

    engine::RoutineHandle grabRoutine;
};

}  // namespace Velmora
