#pragma once

#include "framework/Framework.h"

namespace Velmora {

class overrideInputManager;

/// A small orbit camera that follows an object the player controls; the player's main camera sits in it meanwhile.
/// The stick turns it about the object and tilts it within limits; walls pull it in at once and let it out slowly.
class overrideCameraController : public engine::Component {
public:
    bool cameraControllerEnabled = true;
    Ref<Transform> targetToFollow;
    Ref<Transform> pivotTransform;  ///< Tilts with the pitch.
    Ref<Transform> cameraTransform;  ///< The camera's place, behind the pivot.
    bool cameraActive = false;
    Vec2 xLimits;  ///< Lowest and highest pitch, degrees.
    float rotationSpeed = 10;
    float cameraRotationSpeedVertical = 5;
    float cameraRotationSpeedHorizontal = 5;
    engine::LayerMask layer = engine::LayerMask::none;  ///< What the camera cannot pass through.
    float clipCastRadius = 0;  ///< Metres.
    float backClipSpeed = 0;  ///< Seconds of smoothing when the camera may go back out.
    float controllerRadius = 2;  ///< Metres: how near the flight must come, and the reappearing offset.
    bool reapearInCertainPosition = false;
    Ref<Transform> positionToReapear;
    bool showGizmo = false;
    Color gizmoColor{1, 0.92156863f, 0.015686275f, 1};
    Ref<overrideInputManager> overrideInput;

    // Run time
    Vec2 axisValues;
    Vec2 mouseAxis;
    Vec2 lookAngle;  ///< x: the yaw rate of this frame; y: the pitch.
    Quat currentPivotRotation;
    float currentCameraUpRotation = 0;
    float currentCameraDistance = 0;
    float originalCameraDistance = 0;  ///< The camera's distance from the pivot as placed.
    float cameraSpeed = 0;  ///< Smoothing velocity of the distance.

    void setCameraActiveState(bool state);
    /// True detaches the camera onto the target; false parents it to the target.
    void setParentState(bool state);
    void resetLocalRotationPosition();
    /// Keeps only the yaw of `rotation`.
    void resetRotation(Quat rotation);
    Ref<Transform> getCameraTransform() const { return cameraTransform; }
    bool isCameraControllerEnabled() const { return cameraControllerEnabled; }
    float getControllerRadius() const { return controllerRadius; }
    bool reapearInCertainPositionActive() const { return reapearInCertainPosition; }
    /// Zero without a reappear transform.
    Vec3 getPositionToReapear() const;

protected:
    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    Routine followTarget();
    void updateOnce();
    void keepClearOfWalls();
    /// The camera's distance as placed, taken once, before it first moves.
    void takeOriginalCameraDistance();

    RoutineHandle followRoutine;
    bool originalCameraDistanceTaken = false;
};

}  // namespace Velmora
