#pragma once

#include "engine/Animation/Humanoid.h"
#include "framework/Framework.h"

namespace Velmora {

/// Seats a driver in a vehicle, with the hands and feet on its controls.
class IKDrivingSystem : public engine::Component {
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
    /// The seat itself.
    struct seatInfo {
        Ref<Transform> seatTransform;
        bool useGrabbingHandID = false;  ///< The occupant's hands take grabbing poses.
        int rightGrabbingHandID = 0;
        int leftGrabbingHandID = 0;
    };
    /// One seat: where the occupant's limbs, knees and look go, and how its body sways.
    struct IKDrivingInformation {
        std::string Name;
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
    };

    /// The vehicle seats this player when it starts, without looking for a starting player itself.
    void setPlayerToStartGameOnThisVehicle(Ref<SceneObject> player);

    bool canBeDrivenRemotely = false;  ///< A player may drive it from a distance.
    /// Makes the player the driver through its device list, as if it had used the vehicle.
    void setDriverExternally(Ref<SceneObject> player);
    /// Stops the seat's movement of that rig's main camera.
    void stopCameraTranslationByPlayerCamera(Ref<playerCamera> camera);
    /// Moves that rig's main camera into the vehicle's view (true) or back out of it.
    void checkCameraTranslationByPlayerCamera(bool state, Ref<playerCamera> camera);
    /// The character in the driver's seat, or empty.
    Ref<SceneObject> getCurrentDriver();
    /// Pauses or resumes the vehicle's camera and weapons, while a menu of the driver's is open.
    void setCameraAndWeaponsPauseState(bool state);

    Ref<engine::Collider> mainCollider;  ///< The vehicle's interaction collider.
    bool addCollisionForceDirectionToPassengers = false;  ///< Collisions shake the occupants' bodies.
    bool controlsMenuOpened = false;

    /// Occupants in boarding order.
    const List<Ref<SceneObject>>& getPassengerGameObjectList() const { return passengerGameObjectList; }
    /// As many occupants as seats.
    bool isVehicleFull() const;
    /// For a character not on board: assigns a seat and answers zero. For an occupant: where it will stand after
    /// leaving. (-1, -1, -1) refuses the change.
    Vec3 getPassengerGetOffPosition(Ref<SceneObject> currentPassenger);
    /// Seats the character or gets it off; true when the driver seat changed hands.
    bool startOrStopVehicle(Ref<SceneObject> currentPassenger, Ref<Transform> passengerParent, Vec3 normal,
                            Vec3 nextPlayerPos);
    /// The hub's trigger relay.
    void checkTriggerInfo(Ref<engine::Collider> col, bool isEnter);
    /// The hub's get-off input: the driver uses the vehicle again.
    void getOffFromVehicle();
    void applySeatsForces();
    void setNewAngularDirection(Vec3 newValue);
    void setCollisionForceDirectionToPassengers(Vec3 forceDirection);
    /// Ejects or kills the occupants and switches the vehicle's camera, controller and gravity off.
    void disableVehicle();
    /// Removes the vehicle camera, the vehicle and the seats.
    void destroyVehicle();
    void ejectVehiclePassengersOnSelfDestruct(float ejectPassengerFoce);
    void setActivateFreeFloatingModeOnEjectEnabledState(bool state);
    /// False when the seats refuse to free the cursor.
    bool setUnlockCursorState(bool state);
    void setPlayerCameraParentAndPosition(Ref<Transform> mainCameraTransform, Ref<playerCamera> playerCameraManager);
    void inputOpenOrCloseControlsMenu(bool state);

private:
    List<Ref<SceneObject>> passengerGameObjectList;
};

}  // namespace Velmora
