#pragma once

#include "framework/Framework.h"

namespace Velmora {

class menuPause;
class timeBullet;

/// A free camera for taking pictures. It lifts the main camera off the player's rig onto a yaw and pitch of its own,
/// flies and turns it with the movement and camera axes, can slow time and freeze every character, and glides the
/// camera back into the rig when it ends.
class photoModeSystem : public engine::Component {
public:
    bool photoModeEnabled = true;
    float rotationSpeed = 0;  ///< Degrees for each unit of the camera axes.
    float smoothCameraRotationSpeedVertical = 0;
    float smoothCameraRotationSpeedHorizontal = 0;
    Vec2 clampTiltX;  ///< Degrees that it may look up (given positive) and down.
    float movementSpeed = 0;  ///< Metres a second; also the speed of the glide back.
    float sidesRotationSpeed = 1;  ///< Degrees of roll for each press.
    bool clampCameraDistance = false;
    float maxCameraRadius = 0;  ///< Metres from where photo mode began.
    bool setCustomTimeScale = false;
    float customTimeScale = 0;
    bool freezeAllCharactersOnScene = false;
    bool canUseTurboEnabled = true;
    float turboSpeedMultiplier = 2;
    CallbackList<> eventOnPhotoModeActive;
    CallbackList<> eventOnPhotoModeDeactive;
    CallbackList<> eventOnTakePhoto;

    Vec2 movementAxisValues;
    Vec2 mouseAxisValues;
    Vec2 currentLookAngle;  ///< The smoothed turn of a step, and the pitch, in degrees.
    bool photoModeInputActive = false;
    bool photoModeActive = false;
    bool turboActive = false;

    Ref<Transform> mainTransform;  ///< The free camera's yaw and place.
    Ref<Transform> pivotTransform;  ///< Its pitch, a child of `mainTransform`.
    Ref<Transform> mainCameraTransform;
    Ref<playerInputManager> playerInput;
    Ref<playerCamera> mainPlayerCamera;
    Ref<timeBullet> mainTimeBullet;
    Ref<menuPause> pauseManager;
    Ref<Transform> previousMainCameraParent;

    Quat currentPivotRotation;
    float currentCameraUpRotation = 0;
    Vec3 moveInput;
    bool movingCameraUp = false;
    bool movingCameraDown = false;
    bool rotatingCameraToRight = false;
    bool rotatingCameraToLeft = false;
    Vec3 lastCameraPosition;
    bool cameraRotationActive = true;
    bool resetingCamera = false;
    float previosScaleTime = 1;

    void setPhotoModeActiveState(bool state);
    void enableOrDisablePhotoMode() { setPhotoModeActiveState(!photoModeActive); }
    void takePhoto() { eventOnTakePhoto(); }
    /// Glides the camera back into the player's rig.
    void resetCameraPosition();
    /// Turns the player's rig to where the free camera looks.
    void setCameraDirection();
    void stopCameraMovementCoroutine() { cameraMovementCoroutine.stop(); }

    void inputEnableOrDisablePhotoMode() { enableOrDisablePhotoMode(); }
    void inputTakePhoto();
    void inputToogleCameraRotation();
    void inputSetTurboMode(bool state);
    void inputMoveCameraUp() { movingCameraUp = true; }
    void inputMoveCameraDown() { movingCameraDown = true; }
    void inputRotategCameraToRight() { rotatingCameraToRight = true; }
    void inputRotateCameraToLeft() { rotatingCameraToLeft = true; }

private:
    void startPhotoMode();
    void endPhotoMode();
    Routine flyCamera();
    void flyStep(float frameTime);
    Routine returnCamera();

    RoutineHandle cameraMovementCoroutine;
    RoutineHandle resetCameraCoroutine;
};

}  // namespace Velmora
