#pragma once

#include "framework/Player/AnimatorIK/OnAnimatorIKComponent.h"

namespace engine {
class Animator;
}

namespace Velmora {

class headTrackTarget;
class IKSystem;

/// Turns a character's head, and a little of its upper body, toward what is worth looking at: the nearest visible
/// look target offered by a `headTrackTarget` nearby, else the point the camera aims at, or a mirrored point when the
/// camera looks behind the character. Place it beside the character's `IKSystem`, which runs it in the IK pass.
class headTrack : public OnAnimatorIKComponent {
public:
    bool headTrackEnabled = true;
    Ref<engine::Animator> animator;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<IKSystem> IKManager;

    bool useHeadRangeRotation = true;  ///< Targets outside the ranges are not looked at.
    Vec2 rangeAngleX{-90, 90};  ///< Degrees: the vertical angle is at least x, and at most y either way.
    Vec2 rangeAngleY{-90, 90};  ///< The same for the horizontal angle.
    Ref<Transform> head;
    float headWeight = 1;  ///< Toward a look target.
    float bodyWeight = 0.4f;
    float rotationSpeed = 3;  ///< Smoothing of the look direction, fraction of the gap a second.
    float weightChangeSpeed = 2;
    bool useTimeToChangeTarget = false;
    float timeToChangeTarget = 0;  ///< Seconds between choices of target.
    LayerMask obstacleLayer;  ///< What blocks the view of a target.
    bool showGizmo = false;
    float gizmoRadius = 0.2f;
    float arcGizmoRadius = 0;

    // Looking where the camera aims.
    bool lookInCameraDirection = false;
    Ref<Transform> cameraTargetToLook;
    Vec2 cameraRangeAngleX{-90, 90};
    Vec2 cameraRangeAngleY{-90, 90};
    float cameraHeadWeight = 1;
    float cameraBodyWeight = 0.4f;

    // Looking the other way when the camera looks behind.
    bool lookInOppositeDirectionOutOfRange = false;
    Ref<Transform> oppositeCameraTargetToLook;
    Ref<Transform> oppositeCameraTargetToLookParent;  ///< Turned so that its child is the mirrored point.
    float oppositeCameraParentRotationSpeed = 0;
    bool lookBehindIfMoving = false;  ///< Walking backward looks over the shoulder.
    float lookBehindRotationSpeed = 0;
    float currentParentRotationSpeed = 0;
    bool useDeadZone = false;
    float deadZoneLookBehind = 10;  ///< Degrees.

    bool playerCanLookState = false;
    bool useHeadTrackTarget = false;  ///< Keeps a movable look transform for other components.
    Ref<Transform> headTrackTargeTransform;
    Ref<Transform> headTrackTargetParent;
    Vec3 originalHeadTrackTargetTransformPosition;

    Vec2 currentRangeAngleX;
    Vec2 currentRangeAngleY;
    float currentHeadWeightValue = 0;
    float currentBodyWeightValue = 0;

    List<Ref<headTrackTarget>> lookTargetList;
    bool useTargetsToIgnoreList = false;
    List<Ref<SceneObject>> targetsToIgnoreList;

    float currentHeadWeight = 0;  ///< Given to the animator.
    float currentbodyWeight = 0;
    bool useSmoothHeadTrackDisable = false;  ///< A pause fades the look out instead of dropping it.
    float maxDistanceToHeadToLookAtCameraTarget = 1;  ///< Metres between head and camera pivot.
    bool headTrackActiveWhileAiming = false;
    float distanceToHead = 0;
    float headHeight = 0;
    float lastTimeTargetChanged = 0;

    Ref<headTrackTarget> currentLookTarget;
    bool currentLookTargetLocated = false;
    Vec3 currentPositionToLook;
    Vec3 currentDirectionToLook;
    Vec3 temporalDirectionToLook;
    Vec3 IKDirection;
    Vec3 IKTargetDirection;
    bool headTrackPaused = false;
    bool positionToLookFound = false;
    Vec3 positionToLook;
    Vec3 headPosition;
    bool lookingInCameraDirection = false;
    bool currentTargetVisible = false;
    bool targetOnHeadRange = false;
    float lookTargetDistance = 0;
    bool lookingAtRight = false;
    Vec3 currentOppositeCameraParentRotation;

    float originalCameraBodyWeight = 0;
    float cameraBodyWeightTarget = 0;
    float cameraBodyWeightSpeed = 2;
    bool externalHeadTrackPauseActive = false;  ///< Written by modes and menus that hold the head still.
    Ref<Transform> cameraPivotTransform;
    bool playerIsAiming = false;
    bool isCheckToKeepWeaponAfterAimingWeaponFromShooting = false;
    float currentHorizontalAngle = 0;
    float currentHorizontalAngleABS = 0;
    bool lookTargetLocated = false;
    float longDistance = 1000;  ///< Metres; no target is chosen farther away.
    Vec3 transformForward;
    Vec3 transformUp;
    Vec3 transformPosition;
    int lookTargetListCount = 0;
    float temporalHorizontalAngle = 0;
    float temporalVerticalAngle = 0;
    bool originalLookInOppositeDirectionOutOfRangeValue = false;
    float lookInOppositeDirectionExtraRange = 20;  ///< Degrees.
    bool checkToLookAtLeft = false;
    bool checkToLookAtRight = true;

    void updateOnAnimatorIKState() override;
    void checkHeadTrackTarget(Ref<headTrackTarget> target);
    void removeHeadTrackTarget(Ref<headTrackTarget> target);
    /// Pauses head tracking and fades the look out, or resumes it.
    void setHeadTrackSmoothPauseState(bool state);
    void setSmoothHeadTrackDisableState(bool state) { useSmoothHeadTrackDisable = state; }
    void setExternalHeadTrackPauseActiveState(bool state) { externalHeadTrackPauseActive = state; }
    void setHeadTrackEnabledState(bool state) { headTrackEnabled = state; }
    void setHeadTrackEnabledStateFromEditor(bool state);
    void setHeadTrackActiveWhileAimingState(bool state) { headTrackActiveWhileAiming = state; }
    void setHeadWeight(float value) { headWeight = value; }
    void setBodyWeight(float value) { bodyWeight = value; }
    void setLookInOppositeDirectionOutOfRangeValue(bool state) { lookInOppositeDirectionOutOfRange = state; }
    void setOriginalLookInOppositeDirectionOutOfRangeValue() {
        lookInOppositeDirectionOutOfRange = originalLookInOppositeDirectionOutOfRangeValue;
    }
    void setCameraBodyWeightValue(float newValue) { cameraBodyWeightTarget = newValue; }
    void setOriginalCameraBodyWeightValue() { cameraBodyWeightTarget = originalCameraBodyWeight; }
    Ref<Transform> getHeadTrackTargetTransform() const { return headTrackTargeTransform; }
    Ref<Transform> getHeadTrackTargetParent() const { return headTrackTargetParent; }
    Vec3 getOriginalHeadTrackTargetPosition() const { return originalHeadTrackTargetTransformPosition; }
    bool isHeadTrackEnabled() const { return headTrackEnabled; }
    void setHeadTransform(Ref<Transform> newHead) { head = newHead; }
    void searchHead();
    /// Scene setup only.
    void updateComponent() {}

    /// Whether the controller lets the head look now.
    bool playerCanLook();
    Vec3 getLookPosition();
    bool isTargetOnHeadRange(Vec3 direction);
    void getClosestTarget();

protected:
    void onStart() override;

private:
    void turnOppositeLookPoint();
    void lerpWeights(float headWeightTarget, float bodyWeightTarget);
    /// The weights' fade while the head may not look, down to exactly 0.
    void fadeOutWhilePaused();
    static float signedAngle(Vec3 from, Vec3 to, Vec3 axis);
};

}  // namespace Velmora
