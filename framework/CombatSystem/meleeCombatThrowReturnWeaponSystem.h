#pragma once

#include <optional>
#include <string>

#include "engine/Physics/RayHit.h"
#include "engine/Physics/Rigidbody.h"
#include "framework/Audio/AudioElement.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/Framework.h"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace Velmora {

class BezierSpline;
class dualWieldMeleeWeaponObjectSystem;
class grabObjects;
class grabPhysicalObjectMeleeAttackSystem;
class grabPhysicalObjectSystem;
class hitCombat;
class playerTeleportSystem;
class sliceSystem;
class staminaSystem;

/// Throws the melee weapon in the character's hands along the camera's aim, steers and spins it in flight, sticks it
/// in what it meets and flies it back into the hand, hurting and pushing what the returning weapon passes. Holding the
/// throw marks targets under the crosshair for a chained throw; a thrown weapon can carry the character to it.
/// Sits on the character beside its `grabbedObjectMeleeAttackSystem`.
class meleeCombatThrowReturnWeaponSystem : public engine::Component {
public:
    // Throw and return.
    bool throwObjectEnabled = true;
    bool returnObjectEnabled = true;
    bool playerOnGroundToActivateThrow = false;  ///< Throw only while the controller reports the character on ground.
    engine::ForceMode throwObjectsForceMode = engine::ForceMode::Force;  ///< How the launch force is applied.
    engine::LayerMask throwObjectsLayerToCheck;  ///< Layers of the aim ray and the flight probes.
    bool useSplineToReturnObject = false;
    Ref<BezierSpline> splineToReturnObject;  ///< Curved return path owned by the character.
    bool disableDropObjectWhenThrownOrReturning =
        false;  ///< The grabber's input stays paused until the weapon is back.
    std::string movingObjectsTag = "moving";  ///< A landed weapon is parented to objects with this tag.

    // Damage.
    float generalDamageOnSurfaceDetectedOnThrow = 1;  ///< Multiplier of the weapon's landing damage.
    bool applyDamageOnSurfaceDetectedOnReturnEnabled = true;  ///< The pull-out damage of a stuck weapon.
    bool applyDamageOnObjectReturnPathEnabled = true;  ///< Damage to what the returning weapon passes.
    float generalDamageMultiplierOnObjectReturn = 1;
    float generalDamageMultiplierOnReturnPath = 1;

    // Following a target.
    bool checkIfObjectToFollowOnThrowMeleeWeapon = false;  ///< Steer the thrown weapon to a looked-at target.
    float extraWeaponOnAirTimeIfObjectToFollowDetected = 6;  ///< Seconds added to the flight limit while following.

    // Events.
    bool useEventsOnThrowReturnObject = false;
    CallbackList<> eventOnThrowObject;  ///< The weapon left the hand.
    CallbackList<> eventOnReturnObject;  ///< The weapon is back in the hand.
    CallbackList<> eventOnDropObjectWhenIsThrown;  ///< The weapon was taken away from the character while thrown.

    // Stamina.
    bool useStaminaOnThrowObjectEnabled = true;
    std::string throwObjectStaminaState = "Throw Grabbed Object";
    float staminaToUseOnThrowObject = 10;
    float customRefillStaminaDelayAfterThrow = 0;  ///< Seconds.
    bool useStaminaOnReturnObjectEnabled = true;
    std::string returnObjectStaminaState = "Return Grabbed Object";
    float staminaToUseOnReturnObject = 10;
    float customRefillStaminaDelayAfterReturn = 0;  ///< Seconds.

    // Holding the throw to mark targets.
    std::string holdThrowMeleeWeaponAnimatorName = "Action ID";  ///< Animator integer set while holding.
    int holdThrowMeleeWeaponAnimatorID = 0;  ///< Written there while holding; 0 leaves the animator alone.
    std::string actionActiveAnimatorName = "Action Active";  ///< Animator bool set while holding.
    bool useStrafeOnHoldThrowWeapon = false;
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPerson;  ///< Camera state while holding in third person.
    bool returnToPreviuosViewOnEnd = true;  ///< The camera goes back to its state before the hold.
    std::string locatedEnemyIconName = "Melee Located Enemy Icon";  ///< Screen icon kind on marked targets.
    bool useSoundOnTargetLocatedOnHoldThrowWeapon = false;
    Shared<engine::AudioClip> soundOnTargetLocatedOnHoldThrowWeapon;
    Audio::AudioElement onTargetLocatedOnHoldThrowWeaponAudioElement;  ///< Played for each new mark.
    bool useEventsOnHoldThrowWeapon = false;
    CallbackList<> eventOnStartHoldThrowWeapon;
    CallbackList<> eventOnEndHoldThrowWeapon;
    bool useEventOnTargetLocatedOnHoldThrowWeapon = false;
    CallbackList<> eventOnTargetLocatedOnHoldThrowWeapon;

    // Teleport to the thrown weapon.
    bool teleportPlayerOnThrowEnabled = true;
    bool grabMeleeWeaponOnTeleportPositionReached = true;  ///< Recall the weapon when the teleport ends.
    float teleportSpeed = 10;
    float cameraFovOnTeleport = 70;  ///< Degrees.
    float cameraFovOnTeleportSpeed = 5;
    float minDistanceToStopTeleport = 1;  ///< Metres from the point that count as arrived.
    bool teleportInstantlyToPosition = false;  ///< Jump instead of travelling.
    bool useSmoothCameraFollowStateOnTeleport = true;
    float smoothCameraFollowDuration = 3;  ///< Seconds.
    CallbackList<> eventOnStartTeleport;
    CallbackList<> eventOnEndTeleport;

    // Diagnostics.
    bool showDebugPrint = false;
    bool showDebugDraw = false;  ///< A red line along the flight probe.
    bool showGizmo = false;
    Color sphereColor = Color::green;
    Color cubeColor = Color::blue;

    // Scene references.
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<playerController> mainPlayerController;
    Ref<grabObjects> mainGrabObjects;
    Ref<staminaSystem> mainStaminaSystem;
    Ref<Transform> mainCameraTransform;
    Ref<sliceSystem> mainSliceSystem;
    Ref<playerTeleportSystem> mainPlayerTeleportSystem;
    Ref<SceneObject> playerControllerGameObject;  ///< The character.
    Ref<Transform> handPositionReference;  ///< Under the hand; the return aims at it.
    Ref<playerCamera> mainPlayerCamera;
    Ref<engine::AudioSource> mainAudioSource;

    // The weapon in the hands.
    Ref<grabPhysicalObjectMeleeAttackSystem> currentMeleeWeapon;
    Ref<Transform> currentGrabbedObjectTransform;
    Ref<engine::Rigidbody> currentObjectRigidbody;
    Ref<Transform> objectRotationPoint;  ///< The weapon's pivot, turned in flight and on the way back.
    Ref<Transform> objectRotationPointParent;
    Ref<dualWieldMeleeWeaponObjectSystem> mainDualWieldMeleeWeaponObjectSystem;
    Ref<hitCombat> currentHitCombat;  ///< The weapon's damage trigger.
    Ref<engine::BoxCollider> currentHitCombatBoxCollider;
    Ref<Transform> raycastCheckTransfrom;  ///< The weapon's probe.
    Ref<grabPhysicalObjectSystem> currentGrabPhysicalObjectSystem;
    /// The character's record for this weapon kind; unset without a weapon.
    Shared<grabbedObjectMeleeAttackSystem::grabbedWeaponInfo> currentGrabbedWeaponInfo;

    // Throw and flight state.
    bool objectThrown = false;  ///< The weapon is away from the hand.
    bool objectThrownTravellingToTarget = false;  ///< Flying.
    bool continueObjecThrowActivated = false;  ///< The flight part of the throw has started.
    bool returningThrownObject = false;
    Ref<SceneObject> surfaceDetecetedOnObjectThrown;  ///< What the flight ended at.
    bool surfaceDetected = false;  ///< The flight ended at an object.
    bool surfaceNotFound = false;  ///< The flight ended without one: the time limit or a cut.
    bool isAttachedToSurface = false;  ///< Stuck, kinematic.
    bool surfaceDetectedIsDead = false;  ///< It hit a dead character.
    bool isAttachedToCharacter = false;  ///< It went into a body part of a living character.
    float lastTimeObjectThrown = 0;  ///< Game seconds of the launch.
    float lastTimeObjectReturn = 0;  ///< Game seconds it was back in the hand.
    bool throwWeaponActionPaused = false;
    bool throwObjectInputPausedForStamina = false;

    // Copies of the weapon's settings for one throw.
    float capsuleCastRadius = 0;
    float capsuleCastDistance = 0;
    bool throwObjectWithRotation = false;
    bool returnObjectWithRotation = false;
    bool useSplineForReturn = false;
    bool ignoreRigidbodiesOnThrowWeapon = false;
    bool ignoreAttachToLocatedObjectOnThrow = false;

    // Probes.
    Vec3 currentRayOriginPosition;
    Vec3 currentRayTargetPosition;
    float distanceToTarget = 0;
    Vec3 rayDirection;
    Vec3 point1;
    Vec3 point2;
    List<engine::RayHit> hits;
    List<Ref<SceneObject>> detectedObjectsOnThrow;  ///< Hit during this flight.
    List<Ref<SceneObject>> detectedObjectsOnReturn;  ///< Hit during this return.

    // Marking targets and chained throws.
    bool locateObjectstToTrackOnHoldEnabled = false;  ///< A hold with marking runs, or its marks are still in use.
    float lastTimeThrowObjectInputPressed = 0;
    List<Ref<Transform>> locatedEnemies;  ///< Marks still to visit, in marking order.
    List<Ref<Transform>> temporalLocatedEnemies;  ///< Every mark of the hold, whose icons are still to go.
    Ref<SceneObject> currentObjectOnUpdateTargets;
    Ref<SceneObject> previousObjectOnUpdateTargets;
    std::optional<engine::RayHit> locateTargetHit;
    bool targetListToTrackActive = false;  ///< The throw visits the marked targets.
    bool settingNextTargetFromListToTrack = false;  ///< The current throw is a chained one.
    Ref<Transform> currentObjectToFollowFromHoldThrowWeapon;  ///< The mark being visited.
    Ref<Transform> objectToFollow;  ///< What the weapon steers to.
    bool objectToFollowFound = false;
    bool strafeStateOnHoldWeaponActive = false;
    bool previousStrafeState = false;
    std::string previousCameraState;

    // Teleport and quick throw.
    bool teleportInProcess = false;
    Vec3 teleportPosition;  ///< Zero while not set.
    float teleportDistanceOffset = 0;
    bool throwWeaponQuicklyAndTeleportIfSurfaceFound = false;  ///< The weapon's setting, for this throw.
    std::optional<engine::RayHit> hitToQuicklyTeleport;
    bool surfaceToQuicklyTeleportLocated = false;
    float timeToReachSurfaceOnQuickTeleport = 0;  ///< Seconds.

    // Throw and return.
    void inputThrowOrReturnObject();
    void throwObject();
    void returnObject();
    /// Starts the flight part of the throw: from the throw animation's event, or after the weapon's throw delay.
    void continueThrowObject();
    void cancelThrowObject();
    void stopThrowStateOnRemoveMeleeWeapon();
    void setObjectThrownState(bool state);

    // The weapon link.
    void setNewGrabPhysicalObjectMeleeAttackSystem(Ref<grabPhysicalObjectMeleeAttackSystem> weapon);
    void removeGrabPhysicalObjectMeleeAttackSystem();
    void setNewGrabPhysicalObjectSystem(Ref<grabPhysicalObjectSystem> grabObject);
    void setCurrentGrabbedWeaponInfo(Shared<grabbedObjectMeleeAttackSystem::grabbedWeaponInfo> record);

    // Settings and flags.
    void setThrowObjectEnabledState(bool state);
    void setReturnObjectEnabledState(bool state) { returnObjectEnabled = state; }
    void setApplyDamageOnSurfaceDetectedOnReturnEnabledState(bool state) {
        applyDamageOnSurfaceDetectedOnReturnEnabled = state;
    }
    void setApplyDamageOnObjectReturnPathEnabledState(bool state) { applyDamageOnObjectReturnPathEnabled = state; }
    void setGeneralDamageMultiplierOnObjectReturnValue(float value) { generalDamageMultiplierOnObjectReturn = value; }
    void setGeneralDamageMultiplierOnReturnPathValue(float value) { generalDamageMultiplierOnReturnPath = value; }
    void setGeneralDamageOnSurfaceDetectedOnThrowValue(float value) { generalDamageOnSurfaceDetectedOnThrow = value; }
    void setObjectThrownTravellingToTargetState(bool state) { objectThrownTravellingToTarget = state; }
    void setThrowObjectInputPausedForStaminaState(bool state) { throwObjectInputPausedForStamina = state; }
    void setThrowWeaponActionPausedState(bool state) { throwWeaponActionPaused = state; }
    void setSurfacecNotFoundState(bool state) { surfaceNotFound = state; }

    // Queries.
    bool isCurrentWeaponThrown() const { return objectThrown; }
    bool isObjectThrownTravellingToTarget() const { return objectThrownTravellingToTarget; }
    bool isContinueObjecThrowActivated() const { return continueObjecThrowActivated; }
    float getLastTimeObjectThrown() const { return lastTimeObjectThrown; }
    float getLastTimeObjectReturn() const { return lastTimeObjectReturn; }

    /// Once on this object; nothing for an element without a clip or event.
    void playSound(Audio::AudioElement& element);

    // Holding the throw and teleporting.
    void inputPressDownThrowObject();
    void inputPressUpThrowObject();
    void setPressDownOrUpOnThrowObject(bool state);
    void inputActivateTeleport();
    void activateTeleport();
    void stopActivateTeleportCoroutine();
    void cancelHoldToThrowMeleeWeapon();
    void removeLocatedEnemiesIcons();
    void checkEventsOnHoldThrowWeapon(bool state);
    void disableStatesFromHoldThrowWeapon();
    void stopUpdateLocateTargetsCoroutine();

protected:
    void onCreate() override;

private:
    // Throw and flight.
    Routine throwObjectCoroutine();
    Routine flightCoroutine();
    Routine settleOnBodyPartCoroutine();
    void launchWeapon();
    bool flightStep(float deltaTime);
    void rotatePivotInFlight(float deltaTime);
    void checkHitsInFlight();
    void checkShortProbeInFlight();
    void cutOnWeaponPath();
    Routine landWeapon();
    void attachToSurfaceFound();
    void reseatPivot();
    void chooseObjectToFollow();
    void checkObjectToFollowInFlight();
    void checkQuickThrowProbe();
    void checkQuickThrowStop();
    void takeNextTargetFromList();

    // Landing operations.
    void applyForceOnObjectDetectedOnThrowWeapon(Ref<SceneObject> surface);
    void checkSurfaceOnThrowWeapon(Ref<SceneObject> surface);
    void checkRemoteEvents(bool isThrow, Ref<SceneObject> object);
    void checkSurfacesDetectedRaycast(float capsuleRadius, bool enableMainHitCombat);
    void pushObject(Ref<SceneObject> object, const std::string& messageName, Vec3 direction, float multiplier);

    // Return.
    void startReturn();
    Routine returnObjectCoroutine();
    void finishReturn(Ref<Transform> hand, Ref<Transform> reference);
    void damageOnReturnPath(Vec3 targetPosition);

    // Hold and teleport.
    Routine updateLocateTargetsCoroutine();
    void locateTargetsStep();
    void setSteeringTarget(Ref<Transform> target);
    Routine teleportCoroutine();

    bool isCharacter(const Ref<SceneObject>& object) const;
    void setThrownEverywhere(bool state);

    RoutineHandle throwCoroutine;  ///< The throw start, the flight and the settle.
    RoutineHandle returnCoroutine;
    RoutineHandle locateTargetsCoroutine;
    RoutineHandle teleportRoutine;
    bool flightEnded = false;
    float flightTimeLimit = 0;
    Vec3 launchDirection;
    Quat launchTargetRotation;
};

/// Makes an object a target that a thrown melee weapon steers to.
class objectToFollowOnThrowMeleeWeapon : public engine::Component {
public:
    Ref<Transform> mainObjectToFollow;  ///< This object's own transform when unset.
    bool componentedAddedTemporaly = false;  ///< Added at run time.

    Ref<Transform> getMainObjectToFollow();
    void setComponentedAddedTemporalyState(bool state) { componentedAddedTemporaly = state; }
};

}  // namespace Velmora
