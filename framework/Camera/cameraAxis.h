#pragma once

#include "framework/Framework.h"

namespace Velmora {

class BezierSpline;
class camera2_5dZoneLimitSystem;

/// How many directions the aim of a 2.5D view snaps to.
enum class numberOfAimDirection { eight = 8, four = 4, two = 2 };

/// One authored camera of a locked camera zone: where it stands, what it follows and looks at, and how the character
/// moves and aims while it is the view. A character's camera rig keeps the record of its current camera, reads it each
/// frame and writes a few values back, so it is shared and lives as long as its zone component.
/// Limits held in a two-float field are (minimum, maximum).
class cameraAxis {
public:
    // Identity and rig.
    std::string name;
    Ref<Transform> axis;  ///< Turns the camera about the vertical.
    Ref<Transform> cameraPosition;  ///< Child of the axis with the view pose; its object is what the triggers send.
    bool useDifferentCameraFov = false;
    float fovValue = 0;  ///< Degrees.
    Ref<Transform> cameraTriggerParentTransform;
    List<Ref<Transform>> triggerTransform;  ///< The floor volumes that switch to this camera.

    // Following the character.
    bool followPlayerPosition = false;
    bool putCameraOutsideOfPivot = false;
    bool followPlayerPositionSmoothly = false;
    float followPlayerPositionSpeed = 0;  ///< Units a second with the lerp, else a smoothing time in seconds.
    bool useLerpToFollowPlayerPosition = false;
    bool useSeparatedVerticalHorizontalSpeed = false;
    float verticalFollowPlayerPositionSpeed = 0;  ///< Seconds of smoothing.
    float horizontalFollowPlayerPositionSpeed = 0;  ///< Seconds of smoothing.

    // Looking at the character or at targets.
    bool lookAtPlayerPosition = false;
    float lookAtPlayerPositionSpeed = 0;
    Ref<Transform> lockedCameraPivot;  ///< Follows the character.
    bool lookAtCustomTarget = false;
    Ref<Transform> customTargetToLook;
    bool lookAtCustomMultipleTargets = false;
    List<Ref<Transform>> lookAtCustomMultipleTargetsList;
    bool useRotationLimits = false;
    Vec2 rotationLimitsX{-90, 90};  ///< Degrees of pitch.
    Vec2 rotationLimitsY{-90, 90};  ///< Degrees of yaw.
    bool usePositionOffset = false;
    Vec3 positionOffset;

    // Switching.
    bool smoothCameraTransition = false;
    float cameraTransitionSpeed = 0;  ///< The blend grows by this times the frame time.
    Ref<Transform> cameraParentTransform;  ///< The root object of the camera.

    // View at start-up.
    bool startGameWithThisView = false;
    Ref<SceneObject> playerForView;
    bool useMultiplePlayers = false;
    List<Ref<SceneObject>> playerForViewList;
    bool smoothTransitionAtStart = false;
    bool previoslyUseSmoohtTransitionState = false;  ///< Run time: `smoothCameraTransition` saved over the start-up.

    // Rotating by input.
    bool cameraCanRotate = false;
    Vec2 rangeAngleX{-90, 90};  ///< Degrees of pitch.
    Vec2 rangeAngleY{-90, 90};  ///< Degrees of yaw.
    bool useSpringRotation = false;
    float springRotationDelay = 0;  ///< Seconds without input before the view springs back.
    bool smoothRotation = false;
    float rotationSpeed = 0;
    float originalPivotRotationY = 0;  ///< Captured at creation: the axis's local yaw.
    float originalCameraRotationX = 0;  ///< Captured at creation: the camera position's local pitch.

    // Zoom.
    bool canUseZoom = false;
    float zoomValue = 0;
    bool useZoomByMovingCamera = false;
    Vec2 zoomCameraOffsets;
    float zoomByMovingCameraSpeed = 0;
    float zoomByMovingCameraAmount = 1;  ///< Units a zoom input moves the camera.
    bool zoomByMovingCameraDirectlyProportional = true;

    // Moving by input.
    bool canMoveCamera = false;
    float moveCameraSpeed = 0;
    Vec2 moveCameraLimitsX{-2, 2};
    Vec2 moveCameraLimitsY{-2, 2};
    bool smoothCameraMovement = false;
    float smoothCameraSpeed = 0;  ///< Units a second.
    bool useSpringMovement = false;
    float springMovementDelay = 0;  ///< Seconds.

    // Captured pose. The rig rewrites `originalCameraAxisLocalPosition` when a new side distance is set.
    Vec3 originalCameraAxisLocalPosition;
    Vec3 originalLockedCameraPivotPosition;  ///< World position of the pivot.
    Vec3 originalCameraLocalPosition;
    Vec3 originalCameraForward;  ///< The camera position's forward in the axis's frame.

    // Fixed position and paths.
    bool followFixedCameraPosition = false;
    bool changeLockedCameraDirectionOnInputReleased = true;  ///< Movement keeps the old camera's axes until released.
    bool useWaypoints = false;
    bool useRaycastToPlaceWaypoints = false;
    List<Ref<Transform>> waypointList;
    Ref<Transform> waypointParentTransform;
    bool useSpline = false;
    Ref<BezierSpline> mainSpline;
    float splineAccuracy = 100;
    bool useZeroCameraTransition = false;

    // Side offsets of a 2.5D view.
    bool useHorizontalOffsetOnFaceSide = false;
    float horizontalOffsetOnFaceSide = 0;
    float inputToleranceOnFaceSide = 0;
    float horizontalOffsetOnFaceSideSpeed = 0;  ///< Seconds of smoothing.
    bool useHorizontalOffsetOnFaceSideOnMoving = false;
    float horizontalOffsetOnFaceSideOnMoving = 0;
    float inputToleranceOnFaceSideOnMoving = 0;
    float horizontalOffsetOnFaceSideOnMovingSpeed = 0;  ///< Seconds of smoothing.

    // Follow bound box.
    bool useBoundToFollowPlayer = false;
    float heightBoundTop = 0;
    float widthBoundRight = 0;
    float widthBoundLeft = 0;
    float depthBoundFront = 0;
    float depthBoundBackward = 0;
    Vec3 boundOffset;

    // Control style, handed to the controller.
    bool useTankControls = false;
    bool playerCanMoveOnAimInTankMode = true;

    // 2.5D view.
    bool use2_5dView = false;
    Ref<Transform> pivot2_5d;
    Ref<Transform> lookDirection2_5d;
    bool useDefaultZValue2_5d = false;  ///< Put the character on the line of the view when entering.
    bool moveInXAxisOn2_5d = false;  ///< The view scrolls along world x, else along world z.
    bool reverseMovementDirection = false;
    Vec2 moveCameraLimitsX2_5d{-3, 3};
    Vec2 moveCameraLimitsY2_5d{-3, 3};
    bool use2_5dVerticalOffsetOnMove = false;
    float verticalTopOffsetOnMove = 0;
    float verticalBottomOffsetOnMove = 0;
    float verticalOffsetOnMoveSpeed = 0;  ///< Seconds of smoothing.
    bool clampAimDirections = false;
    numberOfAimDirection numberOfAimDirections = numberOfAimDirection::eight;
    bool useCircleCameraLimit2_5d = false;
    float circleCameraLimit2_5d = 0;
    bool scaleCircleCameraLimitWithDistanceToCamera2_5d = false;
    Vec2 circleCameraLimitScaleClamp2_5d;
    float adjustPlayerPositionToFixed2_5dPosition = 5;  ///< Units a second of the move onto the line.
    bool moveReticleInFixedCircleRotation2_5d = true;

    // Top-down view.
    bool useTopDownView = false;
    Ref<Transform> topDownPivot;
    Ref<Transform> topDownLookDirection;
    float extraTopDownYRotation = 0;  ///< Degrees.
    Vec2 moveCameraLimitsXTopDown{-4, 4};
    Vec2 moveCameraLimitsYTopDown{-3, 3};
    bool use8DiagonalAim = false;
    bool useRelativeMovementToLockedCamera = true;
    bool useCircleCameraLimitTopDown = false;
    float circleCameraLimitTopDown = 0;
    bool scaleCircleCameraLimitWithDistanceToCamera = false;
    Vec2 circleCameraLimitScaleClamp;
    bool moveReticleInFixedCircleRotationTopDown = true;

    // Root motion.
    bool changeRootMotionActive = false;
    bool useRootMotionActive = true;

    // Horizontal rotation.
    bool canRotateCameraHorizontally = false;
    float horizontalCameraRotationSpeed = 0;  ///< Degrees a second.
    bool useMouseInputToRotateCameraHorizontally = false;
    bool useFixedRotationAmount = false;
    float fixedRotationAmountToRight = 0;  ///< Degrees.
    float fixedRotationAmountToLeft = 0;  ///< Degrees.
    float fixedRotationAmountSpeed = 0;  ///< Degrees a second.

    // Aim, cursor and lock-on.
    bool checkPossibleTargetsBelowCursor = true;
    bool showCameraCursorWhenNotAiming = false;
    bool useCustomPivotHeightOffset = false;
    float customPivotOffset = 1.52f;  ///< Height of the top-down aim pivot.
    float reticleOffset = 0;
    bool useAimAssist = true;
    bool lookOnlyIfTargetOnScreen = false;
    bool lookOnlyIfTargetVisible = false;
    float moveCameraCursorSpeed = 0.1f;
    bool canUseManualLockOn = false;
    bool setDeactivateRootMotionOnStrafeActiveOnLockedViewValue = false;
    bool deactivateRootMotionOnStrafeActiveOnLockedView = false;
    bool useOldSchoolAim = false;
    float aimOffsetUp = 0;
    float aimOffsetDown = 0;
    float aimOffsetChangeSpeed = 0;
    bool setCanMoveWhileAimLockedCameraState = false;
    bool canMoveWhileAimLockedCamera = false;

    // Point and click.
    bool usePointAndClickSystem = false;

    // Camera events: each list fires only when `useZoneEvent` and its own switch are on.
    bool useZoneEvent = false;
    bool useZoneEventOnEnter = false;
    CallbackList<> zoneEventOnEnter;
    bool useZoneEventOnExit = false;
    CallbackList<> zoneEventOnExit;

    // Transparent walls.
    bool useTransparetSurfaceSystem = false;

    // Distance to a transform.
    bool useDistanceToTransformToMoveCameraCloserOrFarther = false;
    Ref<Transform> transformToCalculateDistance;
    float moveCameraCloserOrFartherSpeed = 0;
    bool useDistanceDirectlyProportional = false;
    bool useClampCameraForwardDirection = false;
    bool useClampCameraBackwardDirection = false;
    float clampCameraBackwardDirection = 0;
    float cameraDistanceMultiplier = 1;

    // Limits and exits.
    bool useCameraLimitSystem = false;
    Ref<camera2_5dZoneLimitSystem> mainCamera2_5dZoneLimitSystem;
    bool disablePreviousCameraLimitSystem = false;
    bool canChangeCameraToFreeViewByInput = false;
    bool rotatePlayerToward2dCameraOnTriggerEnter = false;

    /// Runs the enter list, when the zone uses it and it has authored entries.
    void fireZoneEventOnEnter() const;
    /// Runs the exit list, when the zone uses it and it has authored entries.
    void fireZoneEventOnExit() const;
};

}  // namespace Velmora
