#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

class characterFactionManager;
class electronicDevice;
class hideCharacterFixedPlaceSystemPlayerManagement;
class moveCameraToDevice;
class playerStatesManager;
class usingDevicesSystem;

/// A fixed hiding place, such as a locker, that a character enters like a device and where no AI sees it.
///
/// Place it beside an `electronicDevice` and its `moveCameraToDevice`. Bind the device's use event list to
/// `enableOrDisableHideState`, run `checkIfDetected` before a character uses the device, and bind its unable-to-use
/// list to `showUnableToHideMessage`. Inside, the character is invisible to AI, its gear is put away, and the player
/// looks about (`cameraTransform` pitches, `pivotTransform` yaws and shifts), zooms and springs the view back, within
/// the limits set here. A character that an enemy faction has already detected is refused.
class hideCharacterFixedPlaceSystem : public engine::Component {
public:
    // Looking.
    bool cameraCanRotate = true;
    float rotationSpeed = 10;  ///< Degrees per unit of the camera axis.
    Vec2 rangeAngleX = {-90, 90};  ///< Pitch limits, degrees.
    Vec2 rangeAngleY = {-90, 90};  ///< Yaw limits, degrees.
    bool useSpringRotation = false;
    float springRotationDelay = 1;  ///< Seconds without looking before the view turns back.
    float smoothCameraRotationSpeed = 5;

    // Shifting the view.
    bool cameraCanMove = true;
    float moveCameraSpeed = 10;  ///< Units per unit of the movement axis.
    float smoothMoveCameraSpeed = 5;  ///< Units per second.
    Vec2 moveCameraLimitsX = {-2, 2};  ///< Left and right limits.
    Vec2 moveCameraLimitsY = {-2, 2};  ///< Lower and upper limits.
    bool useSpringMovement = false;
    float springMovementDelay = 1;  ///< Seconds without moving before the view slides back.

    // Detection.
    bool checkIfDetectedWhileHidden = false;  ///< The collider stays on, and a detected character is thrown out.

    // Field of view, degrees.
    bool setHiddenFov = false;
    float hiddenFov = 20;
    bool zoomEnabled = false;
    float zoomSpeed = 10;  ///< Degrees per second.
    float maxZoom = 10;  ///< The narrowest field of view.
    float minZoom = 90;  ///< The widest.

    // Transforms.
    Ref<Transform> cameraTransform;  ///< The camera's mount: it pitches.
    Ref<Transform> pivotTransform;  ///< It yaws and shifts.
    Ref<Transform> cameraPositionTransform;  ///< Authored with the place; not read here.

    // Events.
    float hideEventDelay = 0;  ///< Seconds.
    float visibleEventDelay = 0;  ///< Seconds.
    CallbackList<> hidenEvent;
    CallbackList<> visbleEvent;

    bool canResetCameraRotation = true;  ///< Whether the rotation spring may act.
    bool canResetCameraPosition = true;  ///< Whether the movement spring may act.

    // State icon.
    bool useCharacterStateIcon = true;
    std::string visibleCharacterStateName = "Visible";
    std::string notVisibleCharacterStateName = "Not Visible";

    // Action screen.
    bool activateActionScreen = true;
    std::string actionScreenName = "Use Hide System";

    // Refusal message.
    bool useMessageWhenUnableToHide = false;
    std::string unableToHideMessage;
    float showMessageTime = 0;  ///< Seconds.

    // References; both default to the components on this object.
    Ref<electronicDevice> electronicDeviceManager;
    Ref<moveCameraToDevice> moveCameraManager;

    // Drawn by scene tools only.
    bool showGizmo = false;
    Color gizmoColor = Color::white;
    float arcGizmoRadius = 0;
    float gizmoArrowLength = 1;
    float gizmoArrowAngle = 20;
    Color gizmoArrowColor = Color::white;

    // State.
    bool hidingCharacter = false;
    bool characterIsDetected = false;
    bool characterFoundInsideHidePlace = false;
    bool currentPlayerCameraIsFree = false;

    // The character.
    Ref<SceneObject> currentPlayer;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<playerController> playerControllerManager;
    Ref<engine::Collider> currentPlayerCollider;
    Ref<playerStatesManager> statesManager;
    Ref<characterFactionManager> currentfactionManager;
    Ref<usingDevicesSystem> devicesManager;
    Ref<playerCamera> playerCameraManager;
    Ref<engine::Camera> mainCamera;
    Ref<playerInputManager> playerInput;
    Ref<hideCharacterFixedPlaceSystemPlayerManagement> hideCharacterFixedPlaceSystemPlayerManager;

    // View.
    float originalCameraRotationX = 0;  ///< Degrees, from 0 to 360.
    float originalPivotRotationY = 0;  ///< Degrees, from 0 to 360.
    Vec3 originalCameraLocalPosition;
    Vec2 currentLookAngle;  ///< Yaw and pitch, degrees.
    Quat currentCameraRotation;
    Quat currentPivotRotation;
    Vec3 currentMoveCameraPosition;  ///< The shift; x and y are used.
    Vec3 currentCameraMovementPosition;  ///< Where the pivot is going, locally.
    Vec2 axisValues;
    float horizontalMouse = 0;
    float verticalMouse = 0;
    float horizontalInput = 0;
    float verticalInput = 0;
    float lastTimeSpringRotation = 0;  ///< Game seconds.
    float lastTimeSpringMovement = 0;  ///< Game seconds.

    // Zoom.
    bool increaseZoom = false;
    bool decreaseZoom = false;
    bool mouseWheelUsedPreviously = false;
    float lastTimeMouseWheelUsed = 0;  ///< Game seconds.
    float currentFovValue = 0;  ///< Degrees.

    /// Enters or leaves; bound to the device's use event list.
    void enableOrDisableHideState();
    void setCurrentPlayer(Ref<SceneObject> player);
    /// Refuses the device to a character that another faction has detected; run before the character uses it.
    void checkIfDetected();
    void showUnableToHideMessage();
    void setCharacterState();
    void resetCameraInputValues();

    // Input, while hiding and once the camera has arrived.
    /// Switches both springs off or back on; back on, they act at once.
    void inputResetCameraTransform();
    void inputSetIncreaseZoomStateByButton(bool state);
    void inputSetDecreaseZoomStateByButton(bool state);
    /// True is a step in, false a step out: a zoom of a tenth of a second.
    void inputSetZoomValueByMouseWheel(bool state);
    /// Switches both springs, without the guards of `inputResetCameraTransform`.
    void changeResetCameraTransfrom();

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    bool detectedByOtherFaction() const;
    bool takesViewInput() const;
    void setGearAndVisibility();
    void checkEventOnChangeHideState();
    Routine fireEventAfterDelay(bool hidden);
    void updateLook(float step);
    void updateShift(float step);
    void updateZoom(float step);

    RoutineHandle eventRoutine;
};

}  // namespace Velmora
