#pragma once

#include <string>

#include "engine/Core/Color.h"
#include "framework/Camera/externalShakeInfo.h"
#include "framework/Player/cameraControllerManager.h"

namespace engine {
class Camera;
class Rigidbody;
}  // namespace engine

namespace Velmora {

class IKDrivingSystem;
class inputActionManager;
class playerCamera;
class playerController;
class vehicleCameraShake;
class vehicleGravityControl;
class vehicleHUDManager;
class vehicleWeaponSystem;

/// The camera rig of one vehicle, on the vehicle's "<name> Camera" object. While a player drives, the player's main
/// camera hangs under the current state's camera point; the rig follows the vehicle, turns with the look input, keeps
/// the camera out of walls, pulls back during a boost and plays shakes through its `vehicleCameraShake`. The states
/// (third person, first person, fixed chase cameras...) are cycled by the change-camera input. Each state is a pivot
/// below this object and a camera point below the pivot, on its back axis at the camera distance.
class vehicleCameraController : public cameraControllerManager {
public:
    /// One camera state of the vehicle.
    struct vehicleCameraStateInfo {
        std::string name;
        Ref<Transform> pivotTransform;
        Ref<Transform> cameraTransform;  ///< The camera point, below the pivot.
        bool useRotationInput = false;  ///< The camera input turns the camera in this state.
        Vec2 xLimits;  ///< Degrees of pitch: it stays in [-x, +y].
        Vec2 yLimits;  ///< Degrees of yaw in first person without main-camera rotation: in [-x, +y].
        bool rotateMainCameraOnFirstPerson = false;  ///< In first person the look turns the whole rig.
        bool useNewCameraFov = false;
        float newCameraFov = 0;  ///< Degrees.
        bool enabled = false;  ///< The change-camera input can reach this state.
        bool firstPersonCamera = false;
        bool cameraFixed = false;  ///< A chase camera that turns after the vehicle by itself.
        bool smoothTransition = false;  ///< Entering blends the distance and the pivot's position.
        bool useIdentityRotation = false;  ///< The rig keeps the world's identity rotation.
        bool canUnlockCursor = false;  ///< The driver may free the cursor in this state.
        bool useCameraSteer = false;  ///< The vehicle steers toward where the camera looks.
        bool useDeadZoneForCameraSteer = false;
        float deadZoneAngle = 0;  ///< Degrees about the world forward axis within which the look reads as ahead.
        bool canUseZoom = true;
        float zoomSpeed = 120;  ///< Of every field-of-view change made for this state.
        float zoomFovValue = 17;  ///< Degrees while zoomed.
        float verticalRotationSpeedZoomIn = 2.5f;
        float horizontalRotationSpeedZoomIn = 2.5f;
        float originalDist = 0;  ///< Computed at creation: the camera point's distance from the pivot.
        Vec3 originalPivotPosition;  ///< Computed at creation: the pivot's local position.
        // Editor drawing only.
        bool showGizmo = false;
        Color gizmoColor = Color::white;
        Vec3 labelGizmoOffset;
        bool gizmoSettings = false;
    };
    /// The shakes of a hit, for each view.
    struct shakeSettingsInfo {
        bool useDamageShake = false;  ///< Editor side; the hub asks for a shake only with it set.
        bool sameValueBothViews = false;  ///< Editor only.
        bool useDamageShakeInThirdPerson = false;
        externalShakeInfo thirdPersonDamageShake;
        bool useDamageShakeInFirstPerson = false;
        externalShakeInfo firstPersonDamageShake;
    };

    // Input speeds
    float firstPersonVerticalRotationSpeed = 5;
    float firstPersonHorizontalRotationSpeed = 5;
    float thirdPersonVerticalRotationSpeed = 5;
    float thirdPersonHorizontalRotationSpeed = 5;
    bool useSmoothCameraRotation = false;  ///< Master switch of smoothed rotation.
    bool useSmoothCameraRotationThirdPerson = false;
    float smoothCameraRotationSpeedVerticalThirdPerson = 10;  ///< Per second.
    float smoothCameraRotationSpeedHorizontalThirdPerson = 10;
    bool useSmoothCameraRotationFirstPerson = false;
    float smoothCameraRotationSpeedVerticalFirstPerson = 10;
    float smoothCameraRotationSpeedHorizontalFirstPerson = 10;

    // Collision, boost and transitions
    float clipCastRadius = 0.16f;  ///< Metres.
    float backClipSpeed = 0;  ///< Seconds to ease back out after a wall let go.
    float maximumBoostDistance = 0;  ///< Metres added during a boost.
    float cameraBoostSpeed = 0;  ///< Metres a second.
    float smoothBetweenState = 0;  ///< Fraction a second of the blend into a smooth state.

    // States
    std::string currentStateName;  ///< Chosen at creation; must name a state.
    List<vehicleCameraStateInfo> vehicleCameraStates;
    shakeSettingsInfo shakeSettings;

    // Links
    Ref<SceneObject> vehicle;
    Ref<Transform> vehicleTransformToFollow;  ///< The vehicle's own transform when unset.
    LayerMask layer;  ///< What the camera keeps out of.
    bool cameraChangeEnabled = false;
    float rotationDamping = 3;  ///< Gain of the fixed camera's turn.
    bool zoomEnabled = false;
    bool smoothTransitionsInNewCameraFov = false;
    bool sendCurrentCameraTransformOnChangeState = false;
    CallbackList<Ref<Transform>> eventToSendCurrentCameraTransformOnChangeState;
    bool resetCameraRotationOnGetOff = false;
    bool useSmoothCameraFollow = false;
    float smoothCameraFollowSpeed = 0;  ///< Smoothing time, seconds.
    float smoothCameraFollowMaxDistance = 0;  ///< Metres beyond which the follow speeds up...
    float smoothCameraFollowMaxDistanceSpeed = 0;  ///< ...by this factor.
    bool followVehiclePosition = true;
    Ref<IKDrivingSystem> IKDrivingManager;
    Ref<vehicleWeaponSystem> weaponManager;
    Ref<vehicleHUDManager> hudManager;
    Ref<inputActionManager> actionManager;
    Ref<vehicleGravityControl> gravityControl;
    Ref<engine::Rigidbody> mainRigidbody;
    Ref<vehicleCameraShake> shakingManager;

    // Editor drawing only
    float gizmoRadius = 0.2f;
    bool showGizmo = false;
    Color labelGizmoColor = Color::white;
    bool showCameraDirectionGizmo = false;
    float gizmoArrowLength = 1;
    float gizmoArrowLineLength = 2.5f;
    float gizmoArrowAngle = 20;
    bool showShakeSettings = false;

    // Run-time state
    vehicleCameraStateInfo currentState;  ///< A copy of the chosen state.
    int cameraStateIndex = 0;
    bool drivingVehicle = false;
    bool cameraPaused = false;  ///< Held still, as while the controls menu is open.
    bool isGamePaused = false;
    bool isFirstPerson = false;
    bool usingZoomOn = false;
    float currentVerticalRotationSpeed = 0;
    float currentHorizontalRotationSpeed = 0;
    float currentSmoothCameraRotationSpeedVertical = 0;
    float currentSmoothCameraRotationSpeedHorizontal = 0;
    float originalFirstPersonVerticalRotationSpeed = 0;
    float originalFirstPersonHorizontalRotationSpeed = 0;
    float originalThirdPersonVerticalRotationSpeed = 0;
    float originalThirdPersonHorizontalRotationSpeed = 0;
    float currentCameraUpRotation = 0;  ///< Smoothed angle, degrees.
    Quat currentPivotRotation;
    Vec2 lookAngle;  ///< Degrees: x horizontal, y vertical.
    Vec2 mouseAxis;
    float currentCameraDistance = 0;
    float originalCameraDistance = 0;  ///< The distance the camera tries to keep.
    float currentOriginalDistValue = 0;  ///< Target of a smooth transition.
    float originalCameraFov = 0;
    float cameraSpeed = 0;  ///< Velocity of the collision smoothing.
    Vec3 cameraVelocity;  ///< Velocity of the smooth follow.
    Vec3 nextPivotPositon;
    bool boosting = false;
    bool releaseCamera = false;  ///< Moving out during a boost.
    bool pickCamera = false;  ///< Moving back in after it.
    bool firstCameraEnabled = false;
    bool checkCollision = false;
    bool cameraShakeLocated = false;
    bool checkCameraShakeActive = false;  ///< Boost and shake handling on.
    bool playerCameraIsLocked = false;
    float upRotationAmount = 0;
    float vehicleSpeed = 0;
    float forwadDirection = 1;
    float fixedRotationAmount = 0;
    Ref<SceneObject> player;
    Ref<playerController> playerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<engine::Camera> mainCamera;
    Ref<Transform> mainCameraTransform;

    // The camera interface: only the view differs from the base.
    bool isFirstPersonActive() override { return isFirstPerson; }

    // Driver and states
    /// Binds the driver: its controller, that controller's player camera and its main camera.
    void getPlayer(Ref<SceneObject> playerObject);
    /// Chooses the state on get-on; `state` says whether the driver's own camera is in first person.
    void setCameraPosition(bool state);
    void changeCameraDrivingState(bool driving, bool resetCameraRotationWhenGetOn);
    /// Outside first person: places the camera point at the collision distance at once.
    void adjustCameraToCurrentCollisionDistance();
    /// A copy of the first state of exactly that name becomes current; an unknown name keeps the state.
    void setCameraState(const std::string& stateName);
    /// The next enabled state, by the change-camera input.
    void changeCameraPosition();
    void updateCameraPositionOnCameraStateChange(bool useSmoothTransition);
    /// The direction the vehicle steers toward when the state uses camera steering.
    Vec3 getLookDirection();

    // Boost, shakes and zoom
    /// Starts (true) or ends (false) the boost effect: the camera pulls away and plays the named shake.
    void usingBoost(bool state, const std::string& shakeName, bool useBoostCameraShake, bool moveCameraAwayOnBoost);
    void setCheckCameraShakeActiveState(bool state);
    /// Plays the damage shake of the current view.
    void setDamageCameraShake();
    void setCameraExternalShake(const externalShakeInfo& shake);
    void setZoom(bool on);
    /// Only restores the input speeds.
    void disableZoom();
    void changeRotationSpeedValue(float vertical, float horizontal);
    void setOriginalRotationSpeed();
    void checkCurrentRotationSpeed();

    // The rig
    void resetCameraRotation();
    void resetCameraTransformRotation();
    /// Turns the rig about its up axis until its forward matches the vehicle's.
    void resetAxisCameraRotationToVehicleForwardDirection();
    void startOrStopFollowVehiclePosition(bool state) { followVehiclePosition = state; }
    void pauseOrPlayVehicleCamera(bool state) { cameraPaused = state; }
    bool isVehicleCameraPaused() const { return cameraPaused; }
    /// Hangs both the vehicle and this rig under the transform; unset unparents them.
    void setVehicleAndCameraParent(Ref<Transform> newParent);
    Ref<Transform> getCurrentCameraPivot() const { return currentState.pivotTransform; }
    Ref<Transform> getCurrentCameraTransform() const { return currentState.cameraTransform; }
    Ref<Transform> getVehicleMainCameraTransform() const { return currentState.cameraTransform; }
    Ref<Transform> getVehicleCameraControllerTransform() { return Ref(transform()); }
    Vec2 getVehicleLookAngle() const { return lookAngle; }
    bool gameIsPaused() const;
    void moveAwayCamera() {}

    // Input
    void inputChangeCamera();
    void inputZoom();
    void inputTakeCapture();

protected:
    void onCreate() override;
    void onPhysicsStep() override;
    void onLateUpdate() override;

private:
    bool canUseInput() const { return drivingVehicle && !gameIsPaused() && !cameraPaused; }
    void followVehicle();
    void computeFixedTurn();
    void rotateCamera();
    void rotateFirstPerson(float vertical, float horizontal);
    void rotateThirdPerson(float vertical, float horizontal);
    float checkCameraCollision();
    void updateBoostDistance();
    void giveWeaponsTheCamera();
    void setHeadHidden(bool hidden);
    void changeFov(float value, bool gradually);
    Routine smoothStateTransition();

    RoutineHandle transitionCoroutine;
};

}  // namespace Velmora
