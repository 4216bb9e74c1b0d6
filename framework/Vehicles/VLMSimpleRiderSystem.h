#pragma once

#include <string>

#include "framework/Vehicles/IKDrivingSystem.h"

namespace engine {
class Rigidbody;
}

namespace Velmora {

class inputActionManager;
class objectToOverrideSystem;

/// Carries one rider on a mount or a rideable object that has no vehicle hub: a creature, a board, an object taken
/// over by possession. Wire the mount's usable device to `getRiderGameObject` and `startOrStopVehicle`; each use
/// toggles the rider. Mounting seats it under IK and hands it the mount's input actions; dismounting finds a free
/// spot beside the mount, stands the rider upright and can give it the mount's up as gravity.
class VLMSimpleRiderSystem : public mainRiderSystem {
public:
    // Mount
    std::string vehicleName;  ///< Handed to the rider's controller.
    Ref<SceneObject> vehicleGameObject;  ///< The mount's body: the object that the rider uses.
    Ref<Transform> passengerParent;  ///< Where the seated rider hangs.
    Ref<SceneObject> customVehicleGameObject;  ///< Stands for the mount to outside code; the body when left empty.
    Shared<IKDrivingSystem::IKDrivingInformation> IKRiderInfo =
        std::make_shared<IKDrivingSystem::IKDrivingInformation>();
    Ref<inputActionManager> mainInputActionManager;  ///< The mount's own input actions.
    Ref<engine::Rigidbody> mainVehicleRigidbody;  ///< For speeds and the velocity carried to the rider.

    // Rider
    bool playerVisibleInVehicle = true;
    bool hidePlayerWeaponsWhileDriving = false;
    bool drawFireWeaponIfCarryingPreviously = true;
    bool drawMeleeWeaponIfCarryingPreviously = true;
    bool resetCameraRotationWhenGetOff = false;  ///< The camera turns to the mount's forward on dismounting.
    int resetAnimatorDrivingStateID = 666777;  ///< Set on dismounting.
    LayerMask obstacleLayer;  ///< What blocks a get-off side, and the ground below it.
    bool checkIfDriverIsOnGroundOnGetOff = false;

    // Start
    bool startGameInThisVehicle = false;
    bool setCurrentPlayerManually = false;
    bool searchPlayerOnSceneIfNotAssigned = true;
    Ref<SceneObject> playerForVehicle;
    bool useEventOnStartGame = false;
    float delayToActivateEventsOnStart = 0;  ///< Seconds.
    CallbackList<> eventOnStartGame;

    // Possession instead of a seat
    bool objectUseOverrideSystem = false;
    Ref<objectToOverrideSystem> mainObjectToOverrideSystem;

    // Gravity
    bool changeDriverGravityWhenGetsOff = true;  ///< The rider may take the mount's up as gravity.
    bool checkVehicleUpDirectionForGravityOnGetOff = false;  ///< The mount's up instead of `currentNormal`.
    Vec3 regularGravity{0, 1, 0};
    Vec3 currentNormal{0, 1, 0};
    float minAngleDifferenceToRegularGravityToChangeWhenGetOff = 40;  ///< Degrees.

    // Events
    bool useEventOnDriverGetOn = false;
    CallbackList<Ref<SceneObject>> eventOnDriverGetOn;
    bool useEventOnDriverGetOff = false;
    CallbackList<Ref<SceneObject>> eventOnDriverGetOff;
    bool useRemoteEventsOnPassengers = false;
    List<std::string> remoteEventNameListGetOn;
    List<std::string> remoteEventNameListGetOff;
    bool showDebugPrint = false;

    // State
    bool riderActive = false;  ///< The last state asked for through `setRiderState`.
    Ref<SceneObject> currentRiderGameObject;
    bool isBeingDriven = false;  ///< The rider sits on the driver seat.
    bool passengerIsGettingOn = false;
    Shared<IKDrivingSystem::passengerComponents> currentPassengerComponents;
    bool checkIfPlayerStartInVehicle = false;
    bool playerAssignedProperly = false;
    Vec3 customPassengerPosition;  ///< A one-time dismount position; zero for none.
    bool enteringOnVehicleFromDistance = false;  ///< The next mount skips the enter animation.

    // Rider slots
    Ref<SceneObject> getVehicleGameObject() override { return vehicleGameObject; }
    void setPlayerVisibleInVehicleState(bool state) override { playerVisibleInVehicle = state; }
    Ref<Transform> getCustomVehicleTransform() override;
    void setEnteringOnVehicleFromDistanceState(bool state) override { enteringOnVehicleFromDistance = state; }

    // Device side
    /// Sets the rider; a setter, whatever its name says.
    void getRiderGameObject(Ref<SceneObject> newRiderGameObject) { currentRiderGameObject = newRiderGameObject; }
    /// Mounts or dismounts the rider; the argument is not read, each call toggles.
    void startOrStopVehicle(bool state);
    /// Hands the rider the control of an object instead of a seat; each call toggles.
    void startOrStopObjectToOverride(bool state);
    void setRiderState(bool state);

    void setDriverExternally(Ref<SceneObject> driver);
    void stopDriveVehicleExternally();
    /// The mount seats this player at the next start check.
    void setPlayerToStartGameOnThisVehicle(Ref<SceneObject> player);
    void checkStartGameInVehicle();
    void findPlayerOnScene();

    // Dismount shortcuts, only while mounted
    void getOffFromVehicle();
    void inputGetOffFromVehicle() { getOffFromVehicle(); }
    void killCharacterOnVehicle();
    /// Dismounts 3 m above the seat along its up.
    void ejectCharacterFromVehicle();

    bool isBeingDrivenActive() const { return isBeingDriven; }
    /// The rider, or none without one.
    Ref<SceneObject> getCurrentDriver();
    void checkDriverHeadMeshOnCameraViewChange(bool isFirstPersonCamera);
    void setChangeDriverGravityWhenGetsOffState(bool state) { changeDriverGravityWhenGetsOff = state; }
    void setCurrentNormal(Vec3 normal) { currentNormal = normal; }
    /// Gives the dismounted rider the mount's up as gravity when it differs enough from its own.
    void setPassengerGravityState();

    // The seat, as the seats of a vehicle
    Vec3 getPassengerGetOffPosition();
    Vec3 getGetOffPosition(const IKDrivingSystem::IKDrivingInformation& seat) const;
    bool setPassengerInfo(Shared<IKDrivingSystem::IKDrivingInformation> seat, Ref<SceneObject> passenger);
    void setPassengerComponents(Ref<SceneObject> passenger);
    void removePassengerInfo(Shared<IKDrivingSystem::IKDrivingInformation> seat);
    bool setPassengerOnVehicleState(const IKDrivingSystem::seatChange& change);
    Routine enterExitActionSystemOnPassengerCoroutine(IKDrivingSystem::seatChange change);
    void stopEnterExitActionSystemOnPassengerCoroutine(RoutineHandle& handle) { handle.stop(); }
    void enableOrDisablePlayerVisibleInVehicle(bool state, const IKDrivingSystem::passengerComponents& passengerInfo);

protected:
    void onStart() override;

private:
    Routine fireStartEventsLater();
    Routine checkStartGameInVehicleLater();
    /// Toggles the seat and answers the change it makes.
    IKDrivingSystem::seatChange toggleSeat(Vec3 nextPlayerPos);
    void setOverrideState(const IKDrivingSystem::seatChange& change);
    /// Stops the rider's enter or exit routine, if one runs.
    void stopSeatAnimation(const IKDrivingSystem::seatChange& change);
    void useMountAgain();
    Ref<SceneObject> mountObject() const;

    RoutineHandle startEvents;
    RoutineHandle startCheck;
};

}  // namespace Velmora
