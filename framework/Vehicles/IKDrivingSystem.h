#pragma once

#include <string>

#include "engine/Animation/Humanoid.h"
#include "engine/Physics/Rigidbody.h"
#include "framework/Vehicles/mainRiderSystem.h"

namespace engine {
class Camera;
class Collider;
class Rigidbody;
}  // namespace engine

namespace Velmora {

class actionSystem;
class footStepManager;
class gravitySystem;
class health;
class IKSystem;
class inputActionManager;
class inventoryManager;
class mapSystem;
class meleeWeaponsGrabbedManager;
class menuPause;
class playerActionSystem;
class playerHUDManager;
class playerStatesManager;
class playerWeaponsManager;
class ragdollActivator;
class usingDevicesSystem;
class vehicleCameraController;
class vehicleGravityControl;
class vehicleHUDManager;
class vehicleWeaponSystem;

/// The seats of a vehicle. Place it below the vehicle beside the hub: it registers characters that come near, gives a
/// character that uses the vehicle a seat, finds a free spot beside the vehicle for one that leaves, and switches the
/// character between walking and riding, at once or through each seat's enter and exit animations.
class IKDrivingSystem : public mainRiderSystem {
public:
    /// A limb of the occupant and where it goes.
    struct IKDrivingPositions {
        std::string Name;
        engine::IkGoal limb = engine::IkGoal::RightHand;
        Ref<Transform> position;
    };
    /// A knee or an elbow of the occupant and where it points.
    struct IKDrivingKneePositions {
        std::string Name;
        engine::IkHint knee = engine::IkHint::RightKnee;
        Ref<Transform> position;
    };
    enum class getOffSide { left = 0, right = 1 };
    /// The seat itself: who sits there, where, and how it is entered and left.
    struct seatInfo {
        Ref<SceneObject> currentPassenger;  ///< Assigned by the seat choice, before the occupant really sits.
        bool seatIsFree = true;
        Ref<Transform> seatTransform;  ///< Also the origin of the get-off search.
        Ref<Transform> rightGetOffPosition;
        Ref<Transform> leftGetOffPosition;
        float getOffDistance = 0;  ///< Metres of the ground probe below a get-off point.
        getOffSide getOffPlace = getOffSide::left;  ///< The side tried first.
        bool isDriverSeat = false;
        bool useGrabbingHandID = false;  ///< The occupant's hands take grabbing poses.
        int rightGrabbingHandID = 1;
        int leftGrabbingHandID = 1;
        bool currentlyOnFirstPerson = false;
        bool useActionSystemToEnterExitSeat = false;  ///< Boarding and leaving play the authored animations below.
        CallbackList<> eventOnActionToEnter;
        CallbackList<> eventOnActionToExit;
        CallbackList<> eventToCancelActionEnterAndExit;
        Ref<actionSystem> actionSystemToEnterVehicle;
        Ref<actionSystem> actionSystemToExitVehicle;
        Ref<actionSystem> actionSystemToJumpOffFromVehicle;
        /// Sent to the character when an animation is cancelled after it was placed on the vehicle.
        std::string remoteEventToCancelActionEnterExitInsideVehicle = "Cancel Action Enter Exit Inside Vehicle";
        /// Sent when it is cancelled before that.
        std::string remoteEventToCancelActionEnterExitOutsideVehicle = "Cancel Action Enter Exit Outside Vehicle";
        bool cancelActionEnterExitVehicleIfSpeedTooHigh = true;  ///< Every cancellation rule applies only while set.
        float minSpeedToCancelActionEnterExitVehicle = 40;  ///< Body speed that cancels a running animation.
        float minSpeedToJumpOffFromVehicle = 30;  ///< Above it leaving jumps off instead of stopping the vehicle first.
        float delayToStartJumpOff = 0.5f;  ///< Seconds a jumping driver stays carried by the vehicle.
        bool enterExitActionInProcess = false;
    };
    /// One seat: where the occupant's limbs, knees and look go, and how its body sways. The occupant's IK pass holds
    /// the same record while it sits.
    struct IKDrivingInformation {
        std::string Name;
        bool setNewScaleOnPassenger = false;
        Vec3 newScaleOnPassenger;  ///< (1, 1, 1) is restored when the occupant leaves.
        bool showIKPositionsGizmo = true;
        bool useIKOnVehicle = true;
        List<IKDrivingPositions> IKDrivingPos;
        List<IKDrivingKneePositions> IKDrivingKneePos;
        bool useSteerDirection = false;
        Ref<Transform> steerDirecion;  ///< The occupant looks one metre ahead of it.
        bool useHeadLookDirection = false;
        Ref<Transform> headLookDirection;  ///< The head bone turns to its forward after the animation.
        bool useHeadLookPosition = false;
        Ref<Transform> headLookPosition;
        seatInfo vehicleSeatInfo;
        bool adjustPassengerPositionActive = true;  ///< The occupant is pinned to the seat in every pass.
        bool disableIKOnPassengerSmoothly = false;  ///< The weight fades toward 0 instead of 1.
        float currentDriveIkWeightValue = 1;
        bool shakePlayerBodyOnCollision = false;
        Ref<Transform> playerBodyParent;
        Vec3 currentSeatUpRotation;
        Vec3 currentSeatShake;  ///< Raised by collisions, faded by the IK pass.
        Vec3 currentAngularDirection;
        float stabilitySpeed = 0;
        float shakeSpeed = 0;
        float shakeFadeSpeed = 0;
        Vec3 shakeForceDirectionMinClamp{-6, -6, -6};  ///< Degrees.
        Vec3 shakeForceDirectionMaxClamp{6, 6, 6};
        Vec3 forceDirection{1, 1, 1};
        bool useAnimationActionIDOnDriveIdle = false;
        int animationActionID = 666778;  ///< Set on the occupant while seated.
        bool showGizmo = true;
    };
    /// The parts of one seated character, taken from its components hub when it is given a seat.
    struct passengerComponents {
        passengerComponents() = default;
        /// The references, flags and saved ids of another record, without its occupant or carried-weapon flags;
        /// ejection works on such copies while the lists shrink.
        static passengerComponents copyOf(const passengerComponents& other);

        Ref<SceneObject> currentPassenger;
        Ref<playerController> playerControllerManager;
        Ref<usingDevicesSystem> usingDevicesManager;
        Ref<SceneObject> playerCameraGameObject;
        Ref<gravitySystem> playerGravityManager;
        Ref<playerCamera> playerCameraManager;
        Ref<playerWeaponsManager> playerWeaponManager;
        Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
        Ref<engine::Camera> mainCamera;
        Ref<Transform> mainCameraTransform;
        Ref<engine::Rigidbody> mainRigidbody;
        Ref<IKSystem> IKManager;
        Ref<footStepManager> mainFootStepManager;
        Ref<health> healthManager;
        Ref<playerStatesManager> statesManager;
        Ref<menuPause> pauseManager;
        bool passengerPhysicallyOnVehicle = false;  ///< The character really sits in the vehicle.
        bool carryingFireWeaponsPrevioulsy = false;
        bool carryingMeleeWeaponsPreviously = false;
        Ref<Transform> originalCameraParentTransform;
        bool passengerOnDriverSeat = false;
        Ref<playerHUDManager> mainPlayerHUDManager;
        Ref<mapSystem> mapManager;
        Ref<ragdollActivator> mainRagdollActivator;
        Ref<inventoryManager> mainInventoryManager;
        Ref<playerComponentsManager> mainPlayerComponentsManager;
        Ref<remoteEventSystem> mainRemoteEventSystem;
        Ref<playerActionSystem> mainPlayerActionSystem;
        int previousPlayerStatusID = 0;
        int previousIdleID = 0;
        int previousStrafeID = 0;
        RoutineHandle actionSystemCoroutine;
        RoutineHandle moveCameraCoroutine;
        bool cameraBackOnFoot = false;  ///< The camera went back to the character as its exit animation started.
    };

    // Parts
    Ref<SceneObject> vehicle;  ///< The vehicle's body; characters are told to use it.
    Ref<SceneObject> vehicelCameraGameObject;
    bool useCustomVehicleGameObject = false;
    Ref<SceneObject> customVehicleGameObject;
    List<Shared<IKDrivingInformation>> IKVehiclePassengersList;  ///< The seats, in order.
    Ref<inputActionManager> actionManager;  ///< The vehicle's own input actions.
    Ref<vehicleCameraController> vehicleCameraManager;
    Ref<vehicleHUDManager> HUDManager;
    Ref<vehicleWeaponSystem> currentVehicleWeaponSystem;
    Ref<vehicleGravityControl> vehicleGravityManager;
    Ref<engine::Collider> mainCollider;  ///< The vehicle's interaction collider.

    // Occupants
    bool playerIsAlwaysDriver = true;  ///< A player who boards an undriven vehicle takes the driver seat.
    bool hidePlayerFromNPCs = false;  ///< The driver query answers none.
    bool playerVisibleInVehicle = true;
    bool hidePlayerWeaponsWhileDriving = false;
    bool drawFireWeaponIfCarryingPreviously = true;
    bool drawMeleeWeaponIfCarryingPreviously = true;
    int resetAnimatorDrivingStateID = 666777;  ///< Set when leaving without an exit animation.
    bool resetCameraRotationWhenGetOn = true;  ///< The player camera turns to the vehicle's forward.
    bool resetCameraRotationWhenGetOff = false;
    bool setPlayerCameraStateOnGetOff = false;
    bool setPlayerCameraStateOnFirstPersonOnGetOff = false;
    std::string playerCameraStateOnGetOff;
    bool setVehicleCameraStateOnGetOn = false;  ///< Read by the vehicle camera when a driver boards.
    bool setVehicleCameraStateOnFirstPersonOnGetOn = false;
    std::string vehicleCameraStateOnGetOn;
    bool activateActionScreen = false;  ///< A touch action screen is shown to the player driver.
    std::string actionScreenName;
    bool useEventOnDriverGetOn = false;
    CallbackList<Ref<SceneObject>> eventOnDriverGetOn;
    bool useEventOnDriverGetOff = false;
    CallbackList<Ref<SceneObject>> eventOnDriverGetOff;
    bool sendPlayersEnterExitTriggerToEvent = false;
    CallbackList<Ref<SceneObject>> eventToSendPlayersEnterTriggerToEvent;
    CallbackList<Ref<SceneObject>> eventToSendPlayersExitTriggerToEvent;
    bool useRemoteEventsOnPassengers = false;
    List<std::string> remoteEventNameListGetOn;
    List<std::string> remoteEventNameListGetOff;

    // Start
    bool startGameInThisVehicle = false;  ///< Seats `playerForVehicle` in the driver seat when the scene starts.
    Ref<SceneObject> playerForVehicle;

    // Sway and shake
    bool addAngularDirectionToPassengers = false;  ///< Occupants lean with the steering.
    Vec3 extraAngularDirectioAmount;  ///< Per-axis factor of the steering direction.
    float vehicleStabilitySpeed = 1;  ///< Rate at which the lean returns to zero.
    bool addCollisionForceDirectionToPassengers = false;
    Vec3 extraCollisionForceAmount{1, 1, 1};
    bool useMinCollisionForce = false;
    float minCollisionForce = 0;

    // Destruction
    bool ejectPlayerWhenDestroyed = false;  ///< Throws occupants out instead of killing them.
    float ejectingPlayerForce = 0;
    bool useExplosionForceWhenDestroyed = false;
    float explosionRadius = 0;
    float explosionForce = 0;
    float explosionDamage = 0;
    bool useLayerMask = false;
    LayerMask layer;  ///< The layers the explosion reaches with `useLayerMask`.
    bool killObjectsInRadius = false;
    bool pushCharactersOnExplosion = true;
    bool applyExplosionForceToVehicles = true;
    float explosionForceToVehiclesMultiplier = 0.2f;
    engine::ForceMode forceMode{};
    bool ignoreShield = false;
    bool useRemoteEventOnObjectsFound = false;
    std::string removeEventName;
    int damageTypeID = -1;
    bool activateFreeFloatingModeOnEject = false;  ///< Ejected players float free after the delay.
    float activateFreeFloatingModeOnEjectDelay = 0.5f;
    bool activateFreeFloatingModeOnEjectEnabled = false;  ///< The same for the next ejection only.

    // Remote driving
    bool canBeDrivenRemotely = false;  ///< A player driver controls the vehicle from where it stands.

    // Editor display
    bool showGizmo = false;
    Color gizmoLabelColor = Color::black;
    float gizmoRadius = 0.1f;
    bool useHandleForVertex = false;
    float handleRadius = 0;
    Color handleGizmoColor = Color::red;
    bool usePositionHandle = true;
    bool showSettings = false;
    bool showDebugPrint = false;

    // Rider slots
    Ref<SceneObject> getVehicleCameraGameObject() override;
    Ref<vehicleGravityControl> getVehicleGravityControl() override { return vehicleGravityManager; }
    Ref<SceneObject> getVehicleGameObject() override { return vehicle; }
    void setTriggerToDetect(Ref<engine::Collider> newCollider) override;
    void setPlayerVisibleInVehicleState(bool state) override { playerVisibleInVehicle = state; }
    void setResetCameraRotationWhenGetOnState(bool state) override { resetCameraRotationWhenGetOn = state; }
    void setEjectPlayerWhenDestroyedState(bool state) override { ejectPlayerWhenDestroyed = state; }
    Ref<Transform> getCustomVehicleTransform() override;

    // Getting on and off
    /// For a character not on board: assigns a seat and answers zero. For an occupant: where it will stand after
    /// leaving. (-1, -1, -1) refuses the change.
    Vec3 getPassengerGetOffPosition(Ref<SceneObject> currentPassenger);
    bool setPassengerInfo(Shared<IKDrivingInformation> seat, Ref<SceneObject> passenger);
    void setPassengerComponents(Ref<SceneObject> passenger);
    void removePassengerInfo(Shared<IKDrivingInformation> seat);
    /// The last seat whose occupant is that character, or none.
    Shared<IKDrivingInformation> getIKVehiclePassengerInfo(Ref<SceneObject> passenger);
    /// The first driver seat, free or not; -1 without one.
    int getDriverSeatPassengerIndex() const;
    /// The nearest free seat that the character may take; -1 without one.
    int getClosestSeatToPassengerIndex(Ref<SceneObject> passenger) const;
    /// The seat's preferred get-off point, without a search.
    Vec3 getGetOffPosition(const IKDrivingInformation& seat) const;
    /// The hub's trigger relay.
    void checkTriggerInfo(Ref<engine::Collider> col, bool isEnter);
    bool isVehicleFull() const { return passengerGameObjectList.size() >= IKVehiclePassengersList.size(); }
    const List<Ref<SceneObject>>& getPassengerGameObjectList() const { return passengerGameObjectList; }
    /// The driver, else the first occupant; none with `hidePlayerFromNPCs`.
    Ref<SceneObject> getcurrentDriver() const;
    Ref<SceneObject> getCurrentDriver() const { return getcurrentDriver(); }  ///< The spelling that the hub uses.
    Ref<vehicleHUDManager> getHUDManager() const { return HUDManager; }
    Ref<engine::Collider> getMainCollider() const { return mainCollider; }
    /// The hub's get-off input: the driver uses the vehicle again.
    void getOffFromVehicle();
    /// Makes the player the driver through its device list, as if it had used the vehicle.
    void setDriverExternally(Ref<SceneObject> currentDriver);
    /// The vehicle seats this player at the next start check.
    void setPlayerToStartGameOnThisVehicle(Ref<SceneObject> newPlayer);
    void checkStartGameInVehicle();
    void checkActivateActionScreen(bool state, Ref<playerController> controller);

    // Sway and shake
    void applySeatsForces();
    void setNewAngularDirection(Vec3 newValue);
    void setCollisionForceDirectionToPassengers(Vec3 forceDirection);
    void setPassengerFirstPersonState(bool state, Ref<SceneObject> passengerToCheck);

    // Destruction
    /// Removes the vehicle camera, the vehicle and the seats.
    void destroyVehicle();
    void setActivateFreeFloatingModeOnEjectEnabledState(bool state) { activateFreeFloatingModeOnEjectEnabled = state; }

    // Camera
    /// The camera glides into (true) or out of the vehicle camera in about half a second.
    void checkCameraTranslation(bool state, passengerComponents& passengerInfo);
    void stopCheckCameraTranslation(RoutineHandle& handle);
    /// Moves that rig's main camera into the vehicle's view (true) or back out of it.
    void checkCameraTranslationByPlayerCamera(bool state, Ref<playerCamera> camera);
    /// Stops the seat's movement of that rig's main camera.
    void stopCameraTranslationByPlayerCamera(Ref<playerCamera> camera);
    // Pauses and the free cursor
    /// Frees (true) or locks the driver's cursor; false when nothing changed.
    bool setUnlockCursorState(bool state);
    /// Pauses or resumes the vehicle's camera and weapons, while a menu of the driver's is open.
    void setCameraAndWeaponsPauseState(bool state);
    void pauseOrPlayVehicleCamera(bool state);

    // Remote driving
    void setCanBeDrivenRemotelyState(bool state) { canBeDrivenRemotely = state; }
    bool getCanBeDrivenRemotelyValue() const { return canBeDrivenRemotely; }
    /// False only for a player while the vehicle is driven from a distance.
    bool checkIfNotDrivenRemotely(bool currentPassengerIsPlayer) const {
        return !(currentPassengerIsPlayer && canBeDrivenRemotely);
    }

    bool controlsMenuOpened = false;  ///< The control-mode menu is open in the vehicle.

    // The seat change
    /// What one seat change hands from step to step: the character, where it goes and what it is.
    struct seatChange {
        Ref<SceneObject> currentPassenger;
        Ref<Transform> passengerParent;  ///< Where a seated character hangs.
        Vec3 normal;  ///< The vehicle gravity's normal, or world up.
        Vec3 nextPlayerPos;  ///< Where a leaving character stands.
        Shared<passengerComponents> passengerInfo;
        Shared<IKDrivingInformation> seat;
        bool passengerIsGettingOn = false;
        bool isPlayer = false;
        bool passengerOnDriverSeat = false;
        bool useActionSystemToEnterExitSeat = false;  ///< An enter or exit animation played before the switch.
        bool isBeingDriven = false;  ///< A driver boards.
    };
    /// Seats the character or gets it off; true when the hub must switch the vehicle's driven state now.
    bool startOrStopVehicle(Ref<SceneObject> currentPassenger, Ref<Transform> passengerParent, Vec3 normal,
                            Vec3 nextPlayerPos);
    /// Switches one character between walking and riding; answers whether it took or left the driver seat.
    bool setPassengerOnVehicleState(const seatChange& change);
    /// As a player's exit animation starts: his own HUD back, and for the driver the vehicle's panel and keys gone.
    void showOnFootHudAsExitStarts(const passengerComponents& record, bool driver);
    /// The seat's enter, exit or jump-off animation, then the switch; it can be cancelled on the way in.
    Routine enterExitActionSystemOnPassengerCoroutine(seatChange change);
    void stopEnterExitActionSystemOnPassengerCoroutine(RoutineHandle& handle) { handle.stop(); }
    /// Hides (false) or shows the occupant's meshes and weapons while it rides unseen.
    void enableOrDisablePlayerVisibleInVehicle(bool state, const passengerComponents& passengerInfo);

    // Destruction and ejection
    /// Ejects or kills the occupants and switches the vehicle's camera, controller and gravity off.
    void disableVehicle();
    /// Every occupant leaves where it sits; thrown with the force, or killed.
    void ejectVehiclePassengers(bool ejectPassenger, float ejectForce);
    void ejectVehiclePassengersOnSelfDestruct(float ejectPassengerFoce) {
        ejectVehiclePassengers(true, ejectPassengerFoce);
    }
    /// The wreck ignores the ejected bodies for a second, then its pieces return to the default layer.
    void checkIgnorPassengersCollidersState(List<passengerComponents> passengers);
    void checkIgnorPassengersCollidersState();

    // Camera
    /// Hangs the character's engine camera on the vehicle camera and glides it in.
    void setPlayerCameraParentAndPosition(Ref<Transform> mainCameraTransform, Ref<playerCamera> playerCameraManager);
    /// A leaving driver looks where the vehicle camera looked.
    void setPlayerCameraDirectionWithVehicleCameraDirection(const passengerComponents& passengerInfo);

    // The controls menu
    void openOrCloseControlsMenu(bool state);
    void inputOpenOrCloseControlsMenu(bool state);
    void checkDisableShowControlsMenu();

    // Editor
    void addPassenger();
    void updateComponent() {}  ///< No editor here to mark the component changed for.

protected:
    void onStart() override;

private:
    /// The point beside the seat where its occupant can stand, or (-1, -1, -1) when both sides are blocked.
    Vec3 searchGetOffPosition(const IKDrivingInformation& seat) const;
    /// Moves a body that an in-place animation left on its seat out to the free side; false when it is off the seat
    /// already, or both sides are blocked.
    bool stepOutIfStillSeated(const IKDrivingInformation& seat, Transform& body) const;
    bool stillOnSeat(const IKDrivingInformation& seat, const Transform& body) const;
    /// A leaving player's camera turns as the seats say, goes back into his own rig and glides home there.
    void handCameraBackToLeaver(passengerComponents& passengerInfo);
    Shared<passengerComponents> passengerRecordOf(Ref<SceneObject> passenger) const;
    bool vehicleIsDriven() const;
    Routine checkStartGameInVehicleLater();
    Routine moveCamera(bool state, Ref<Transform> cameraTransform, Ref<playerCamera> camera, bool driver,
                       Ref<Transform> rigParent);
    Routine ignorePassengersColliders(List<passengerComponents> passengers, bool withList);
    void getOnVehicle(const seatChange& change, bool firstPerson, bool cameraFree);
    void getOffVehicle(const seatChange& change, bool firstPerson, bool cameraFree);

    List<Ref<SceneObject>> passengerGameObjectList;  ///< Occupants in boarding order.
    List<Shared<passengerComponents>> passengerComponentsList;  ///< At the same index as their occupant.
    Shared<passengerComponents> currentPassengerDriverComponents;  ///< The last character that took the driver seat.
    bool passengersOnVehicle = false;
    bool getDriverPosition = false;  ///< Set only while a driver is seated from outside.
    bool checkIfPlayerStartInVehicle = false;
    bool originalCanBeDrivenRemotelyValue = false;
    bool isBeingDrivenRemotely = false;
    bool cursorUnlocked = false;
    bool vehicleDestroyed = false;
    Quat mainCameraTargetRotation;  ///< The local pose that the player's main camera glides to.
    Vec3 mainCameraTargetPosition;
    List<Ref<usingDevicesSystem>> usingDevicesManagerDetectedList;
    List<Ref<SceneObject>> passengersInsideTrigger;
    Vec3 newAngularDirection;
    RoutineHandle CollidersStateCoroutine;
    RoutineHandle startCheck;
};

}  // namespace Velmora
