#pragma once

#include "engine/Core/Time.h"
#include "engine/Physics/RayHit.h"
#include "framework/Player/cameraControllerManager.h"

namespace engine {
class Material;
class Renderer;
class Widget;
class WorldLabel;
}  // namespace engine

namespace Velmora {

class cameraAxis;
class cameraCaptureSystem;
class characterStateIconSystem;
class grabObjects;
class gravitySystem;
class headBob;
class otherPowers;
class outlineObjectSystem;
class playerNavMeshSystem;
class playerWeaponsManager;
class scannerSystem;
class setTransparentSurfaces;

/// The general settings of a player camera.
struct cameraSettings {
    LayerMask layer;  ///< What the camera collides with; also the layers of the lean rays.
    bool useAcelerometer = false;  ///< Device tilt turns the camera while aiming on touch controls.
    bool zoomEnabled = false;
    bool moveAwayCameraEnabled = false;
    bool enableMoveAwayInAir = true;  ///< The run field of view is allowed.
    bool enableShakeCamera = true;
    bool showCameraGizmo = true;  ///< Draw the diagnostic lines of the camera casts and the lock-on.
    float gizmoRadius = 0;
    Color gizmoLabelColor;
    Color linesColor;
    bool shakingCameraActive = false;
    bool accelerateShaking = false;
};

/// A named set of rig offsets, pitch limits, fields of view and behaviour flags that the camera eases to.
struct cameraStateInfo {
    std::string Name;
    Vec3 camPositionOffset;  ///< The camera's local position under the pitch pivot.
    Vec3 pivotPositionOffset;  ///< The pitch pivot's local position under the yaw transform.
    Vec3 pivotParentPositionOffset;  ///< The yaw transform's offset from the target, along its own axes.
    Vec2 yLimits;  ///< Pitch limits in degrees (lower, upper); positive looks down.
    float initialFovValue = 0;
    float fovTransitionSpeed = 10;  ///< Degrees a second of the change of field of view on selection.
    float maxFovValue = 0;  ///< Field of view while running.
    float minFovValue = 17;  ///< Field of view zoomed in.
    bool showGizmo = false;
    Color gizmoColor;
    Vec3 originalCamPositionOffset;  ///< `camPositionOffset` as authored; taken when the rig is created.
    bool leanEnabled = false;
    float maxLeanAngle = 0;  ///< Degrees of roll while leaning.
    float leanSpeed = 0;
    float leanResetSpeed = 0;
    float leanRaycastDistance = 0;  ///< Metres of the side ray while leaning.
    float leanAngleOnSurfaceFound = 0;  ///< Degrees of roll while a wall is beside the camera.
    float leanHeight = 0;  ///< Height of the point that the lean rolls about.
    bool headTrackActive = true;
    bool lookInPlayerDirection = false;  ///< The camera turns toward the character's facing.
    float lookInPlayerDirectionSpeed = 0;
    bool allowRotationWithInput = false;
    float timeToResetRotationAfterInput = 0;  ///< Seconds that input overrides the turn to the facing.
    bool useYLimitsOnLookAtTargetActive = false;
    Vec2 YLimitsOnLookAtTargetActive{-20, 30};
    bool cameraCollisionActive = true;
    float pivotRotationOffset = 0;  ///< Pitch that the rig starts with and returns to; 0 is level.
    bool ignoreCameraShakeOnRunState = false;

    /// A fresh copy of `state`: every field but the editor's gizmo ones, which keep their defaults.
    static cameraStateInfo copyOf(const cameraStateInfo& state);
    /// One blend step toward `from`: offsets and limits move by clamp01(`lerpSpeed`) of the way, or are copied at
    /// 0 or less; the other fields are copied.
    void assignCameraStateValues(const cameraStateInfo& from, float lerpSpeed);
};

/// Callbacks when the camera enters or leaves the state of that name.
struct cameraStateEventInfo {
    std::string Name;
    CallbackList<> eventOnCameraStart;
    CallbackList<> eventOnCameraEnd;
};

/// A named continuous wobble of the camera from gradient noise.
struct cameraNoiseState {
    std::string Name;
    Vec2 noiseAmount;
    Vec2 noiseSpeed;
    Vec2 currentNoise;
    float roughness = 0;  ///< How fast the noise runs through its field.
};

/// A band of camera distances that the mouse wheel walks through.
struct cameraMouseWheelStates {
    std::string Name;  ///< The camera state that the band selects.
    Vec2 cameraDistanceRange;  ///< Lowest and highest distance of the band, as absolute depth.
    bool changeCameraIfDistanceChanged = false;
    float minCameraDistanceToChange = 0;
    bool changeToAboveCameraState = false;
    bool changeCameraFromAboveStateWithName = false;
    bool changeCameraFromBelowStateWithName = false;
    bool isFirstPerson = false;
    bool isCurrentCameraState = false;
    CallbackList<> eventFromAboveCameraState;
    CallbackList<> eventFromBelowCameraState;
};

/// A named reticle of the camera that attacks switch on.
struct customReticleInfo {
    std::string Name;
    Ref<SceneObject> customReticleObject;
    bool isCurrentReticle = false;
};

/// A type of locked camera zone that the scene-setup tools can place.
struct lockedCameraPrefabsTypes {
    std::string Name;
    Ref<SceneObject> lockedCameraPrefab;
};

/// A box around the followed character that only moves when the character pushes against its sides.
struct FocusArea {
    Vec3 centre;
    Vec3 velocity;  ///< The last shift of the box.
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float front = 0;
    float backward = 0;

    FocusArea() = default;
    FocusArea(const engine::Bounds& targetBounds, float heightBoundTop, float widthBoundRight, float widthBoundLeft,
              float depthBoundFront, float depthBoundBackward);
    void Update(const engine::Bounds& targetBounds);
};

/// The camera rig of a character: a yaw transform that follows the character, a pitch pivot below it and the engine
/// camera below that, eased between named camera states. Free, it orbits by the player's look input, keeps out of
/// walls, leans, zooms and switches between first and third person; locked zones take it over for fixed, 2.5D and
/// top-down views.
class playerCamera : public cameraControllerManager {
public:
    enum class typeOfCamera { free = 0, locked = 1 };
    enum class sideToAim { Right = 1, Left = -1 };

    // --- The rig ---
    Ref<engine::Camera> mainCamera;  ///< The rig's engine camera; the scene's main camera when left unset.
    Ref<Transform> mainCameraTransform;  ///< The engine camera's transform, child of the pitch pivot.
    Ref<Transform> mainCameraParent;  ///< Where a camera taken from the scene is hung.
    List<Ref<engine::Camera>> cameraList;  ///< Each gets the player's viewport in split screen.
    Ref<Transform> playerCameraTransform;  ///< The yaw transform; the component's own when left unset.
    Ref<Transform> pivotCameraTransform;  ///< Turns with the pitch.
    Ref<Transform> pivotLeanTransform;  ///< Rolls while leaning; needed only by states with lean.
    Ref<Transform> pivotLeanChildTransform;
    typeOfCamera cameraType = typeOfCamera::free;

    // --- Look state ---
    Vec2 lookAngle;  ///< x: the yaw step of this frame's input; y: the accumulated pitch. Degrees.
    /// Yaw of the frames' input that no physics step has turned yet, degrees. Each frame's step is turned once,
    /// however many physics steps the frame has, so that a mouse move turns as far at any frame rate.
    float yawNotYetTurned = 0;
    float horizontalInput = 0;  ///< The camera input of this frame, after auto-rotation, tilt and noise.
    float verticalInput = 0;
    Vec2 axisValues;  ///< The raw camera axes of this frame.
    Vec2 currentYLimits;
    Vec2 playerLookAngle;  ///< Inputs times speeds, kept for zero-gravity mode.
    float currentCameraUpRotation = 0;  ///< The smoothed yaw step.
    Quat currentPivotRotation;
    Quat currentCameraRotation;
    Quat currentForwardRotation;
    float forwardRotationAngle = 0;  ///< Roll of zero-gravity mode.
    float targetForwardRotationAngle = 0;
    Vec3 navMeshCurrentLookPos;  ///< World direction that the auto-rotation turns the camera to.

    // --- Rotation speeds (degrees per unit of input) ---
    float firstPersonVerticalRotationSpeed = 5;
    float firstPersonHorizontalRotationSpeed = 5;
    float thirdPersonVerticalRotationSpeed = 5;
    float thirdPersonHorizontalRotationSpeed = 5;
    float originalFirstPersonVerticalRotationSpeed = 0;
    float originalFirstPersonHorizontalRotationSpeed = 0;
    float originalThirdPersonVerticalRotationSpeed = 0;
    float originalThirdPersonHorizontalRotationSpeed = 0;
    float currentVerticalRotationSpeed = 0;
    float currentHorizontalRotationSpeed = 0;
    bool useSmoothCameraRotation = false;
    bool useSmoothCameraRotationThirdPerson = false;
    bool useSmoothCameraRotationFirstPerson = false;
    float smoothCameraRotationSpeedVerticalThirdPerson = 10;
    float smoothCameraRotationSpeedHorizontalThirdPerson = 10;
    float smoothCameraRotationSpeedVerticalFirstPerson = 10;
    float smoothCameraRotationSpeedHorizontalFirstPerson = 10;
    float currentSmoothCameraRotationSpeedVertical = 0;
    float currentSmoothCameraRotationSpeedHorizontal = 0;

    // --- Flags ---
    bool cameraCanBeUsed = true;  ///< False pauses input, rotation, collision, lean, noise and blending.
    bool cameraCanRotate = true;
    bool cameraRotationInputEnabled = true;
    bool cameraActionsInputEnabled = true;  ///< Gates every input action of the camera.
    bool usedByAI = false;  ///< The rig of a character that the local player does not control.
    bool dead = false;
    bool onGround = true;
    bool firstPersonActive = false;
    bool crouching = false;
    bool aimingInThirdPerson = false;
    bool playerAiming = false;
    bool playerAimingPreviously = false;
    float lastTimeAiming = 0;
    bool isMoving = false;  ///< Camera input above 0.1 this frame.
    float lastTimeMoved = -1;
    float lastTimeCameraRotated = 0;
    bool driving = false;
    bool zeroGravityModeOn = false;
    bool freeFloatingModeOn = false;
    bool canRotateForwardOnZeroGravityModeOn = false;
    float rotateForwardOnZeroGravitySpeed = 0;
    bool horizontalCameraLimitActiveOnGround = true;  ///< Despite the name, switches the pitch clamp.
    bool horizontalCameraLimitActiveOnAir = true;
    bool adjustPivotAngle = false;  ///< The pitch is gliding back into the limits.
    bool resetRotationLookAngleYActive = false;
    bool previouslyAimingThirdPerson = false;
    bool currentlyAimingThirdPerson = false;
    bool playerNavMeshEnabled =
        false;  ///< While set and not aiming the rig turns by itself to `navMeshCurrentLookPos`.
    bool usingAutoCameraRotation = false;

    // --- Turning back behind the character ---
    bool resetCameraRotationAfterTime = false;
    float timeToResetCameraRotation = 0;  ///< Seconds without camera input before it turns back.
    float resetCameraRotationSpeed = 0;
    bool resetingCameraActive = false;
    bool resetVerticalCameraRotationActive = false;
    float lastTimeInputUsedWhenLookInPlayerDirectionActive = 0;

    // --- Time ---
    float currentDeltaTime = 0;
    float currentUpdateDeltaTime = 0;
    float currentLateUpdateDeltaTime = 0;
    float currentFixedUpdateDeltaTime = 0;
    float currentScaleTime = 1;
    bool regularMovementOnBulletTime = false;  ///< The camera keeps its pace in slow motion.
    bool useUnscaledTimeOnBulletTime = false;

    // --- Taken at creation ---
    Vec3 cameraInitialPosition;
    Vec3 offsetInitialPosition;
    std::string defaultStateName;
    bool mainCameraAssigned = false;
    bool touchPlatform = false;
    bool scannerLocated = false;
    Vec3 vector3Zero;
    Quat quaternionIdentity;

    // --- Partners (optional unless said) ---
    Ref<playerInputManager> playerInput;
    Ref<playerController> playerControllerManager;
    Ref<SceneObject> playerControllerGameObject;  ///< The character; its transform is the default target.
    Ref<otherPowers> powersManager;
    Ref<gravitySystem> gravityManager;
    Ref<headBob> headBobManager;
    Ref<grabObjects> grabObjectsManager;
    Ref<scannerSystem> scannerManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerNavMeshSystem> playerNavMeshManager;
    Ref<characterStateIconSystem> characterStateIconManager;
    Ref<engine::Collider> mainCollider;
    Ref<cameraCaptureSystem> mainCameraCaptureSystem;
    RoutineHandle vehicleCameraMovementCoroutine;  ///< Kept here for the vehicle camera.

    // --- HUD canvas ---
    Vec2 mainCanvasSizeDelta;  ///< Size of the HUD canvas.
    Vec2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;  ///< The HUD canvas is drawn by a camera, not as an overlay.

    // --- Camera states ---
    cameraSettings settings;
    List<cameraStateInfo> playerCameraStates;
    cameraStateInfo currentState;  ///< The live copy that the rig reads.
    cameraStateInfo lerpState;  ///< The copy that the live one eases to.
    std::string currentStateName;  ///< At creation: the state to start in.
    float smoothBetweenState = 0;  ///< Share of the way to the selected state covered each physics step.
    bool ignoreMainCameraFovOnSetCameraState = false;
    bool useEventsOnCameraStateChange = false;
    List<cameraStateEventInfo> cameraStateEventInfoList;
    std::string defaultThirdPersonStateName = "Third Person";
    std::string defaultFirstPersonStateName = "First Person";
    std::string defaultThirdPersonCrouchStateName = "Third Person Crouch";
    std::string defaultFirstPersonCrouchStateName = "First Person Crouch";
    std::string defaultThirdPersonAimRightStateName = "Aim Right";
    std::string defaultThirdPersonAimLeftStateName = "Aim Left";
    std::string defaultThirdPersonAimRightCrouchStateName = "Aim Right Crouch";
    std::string defaultThirdPersonAimLeftCrouchStateName = "Aim Left Crouch";
    std::string defaultMoveCameraAwayStateName = "Move Away";
    std::string defaultLockedCameraStateName = "Locked Camera";
    std::string defaultAICameraStateName = "AI Camera";
    std::string defaultVehiclePassengerStateName = "Vehicle Passenger";
    std::string previousFreeCameraStateName;  ///< The free state to return to; empty while not locked.

    // --- View, aiming and zoom ---
    bool changeCameraViewEnabled = true;  ///< The input that switches between first and third person is allowed.
    bool originalChangeCameraViewEnabled = true;
    bool pausePlayerCameraViewChange = false;
    bool changingCameraViewOnEditor = false;
    bool useEventOnThirdFirstPersonViewChange = false;
    CallbackList<> setThirdPersonEvent;
    CallbackList<> setFirstPersonEvent;
    CallbackList<> setThirdPersonInEditorEvent;
    CallbackList<> setFirstPersonInEditorEvent;
    sideToAim aimSide = sideToAim::Right;
    bool changeCameraSideActive = true;
    bool checkToKeepAfterAimingFromShooting = false;
    bool aimingFromShooting = false;
    bool useCustomThirdPersonAimActive = false;
    std::string customDefaultThirdPersonAimRightStateName;
    std::string customDefaultThirdPersonAimLeftStateName;
    bool useCustomThirdPersonAimCrouchActive = false;
    std::string customDefaultThirdPersonAimRightCrouchStateName;
    std::string customDefaultThirdPersonAimLeftCrouchStateName;
    bool useCustomThirdPersonAimActivePaused = false;  ///< Keeps the custom aim across view changes and aim ends.
    bool usingZoomOn = false;
    bool usingZoomOff = false;  ///< The run field of view is asked for.
    float zoomSpeed = 120;  ///< Degrees a second.
    float fovChangeSpeed = 0;  ///< Degrees a second of the run field of view.
    float firstPersonVerticalRotationSpeedZoomIn = 2.5f;
    float firstPersonHorizontalRotationSpeedZoomIn = 2.5f;
    float thirdPersonVerticalRotationSpeedZoomIn = 2.5f;
    float thirdPersonHorizontalRotationSpeedZoomIn = 2.5f;
    bool pauseChangeCameraFovActive = false;
    bool usingLockedZoomOn = false;
    bool fieldOfViewChanging = false;

    // --- Collision ---
    float maxCheckDist = 0.1f;  ///< Radius of the collision casts.
    float movementLerpSpeed = 5;  ///< Speed of the glide back to the unobstructed offsets.
    float extraCameraCollisionDistance = 0;
    bool cameraCollisionAlwaysActive = true;  ///< Cast whatever the state's `cameraCollisionActive`.
    bool usePivotCameraCollisionEnabled = false;  ///< Lower the pivot under low ceilings.
    float pivotCameraCollisionHeightOffset = 0.7f;
    bool ignorePivotCameraCollisionActive = false;
    bool collisionSurfaceFound = false;
    bool pivotCollisionSurfaceFound = false;
    /// Metres from the lens within which a small solid that the camera collides with, such as a sign, a post or a bale,
    /// begins to fade: one just below or beside the camera's line to the character, which does not pull the camera in,
    /// would otherwise fill part of the view. At `propFadeEnd` and nearer it keeps `propShownShare`, with the text on
    /// it. 0 fades none.
    float propFadeStart = 0;
    float propFadeEnd = 0.4f;
    float propShownShare = 0.15f;
    /// Metres from the lens within which another character, who fades there from `propFadeStart` on, is not drawn at
    /// all: a faint guard across the lens would still cover half the picture as a pale slab.
    float characterGoneWithin = 0.7f;
    /// Of the view, the share that the player's own figure covers while he aims over his shoulder beyond which it
    /// thins, down to `aimedOwnFigureShownShare` at `aimedOwnFigureFillEnd`: an aimed camera near his head, as where a
    /// wall at his back holds it in, would otherwise see much of what he aims at hidden by him. What he holds stays
    /// whole. 0 leaves him whole.
    float aimedOwnFigureFillStart = 0;
    float aimedOwnFigureFillEnd = 0.3f;
    float aimedOwnFigureShownShare = 0.35f;
    float aimedOwnFigureFadeSpeed = 4;  ///< Share of his figure a second by which it thins or fills in.
    float aimedOwnFigureShare = 1;  ///< How much of his figure shows now.
    /// Metres across the ground up to which a solid is such a prop: a wall or the ground beside the camera stays whole.
    float propLargestSize = 2.5f;
    /// Triggers round what the camera may stand in or look through but not keep out of, such as a tree's crown: the
    /// whole of what holds one that the lens stands in, or that lies across the lens's line to the pivot, fades to
    /// `propShownShare`, so that the view is not a wall of leaves. None by default.
    LayerMask seeThroughLayers = LayerMask::none;
    /// Metres from the pivot within which a wall that holds the camera before the character's face swings the camera
    /// round him, along the wall, until it stands at his side, or on past a post that holds it there: pressed between
    /// his face and the wall, the camera could only fill the picture with his face or hide him. 0 leaves the camera
    /// where the wall holds it.
    float swingAsideFromFaceWithin = 0;
    float swingAsideSpeed = 240;  ///< Degrees a second of that swing.
    /// Metres from the pivot within which a wall that pulls the camera in raises it round the pivot, up over the wall,
    /// looking down on the character by as much as it rose: in a trench or with a wall at his back the camera held
    /// at his head would fill the picture with it, or, with him hidden so near, with the wall alone. 0 leaves the
    /// camera where the wall holds it. Not while aiming, where the camera's look is the aim.
    float riseOverWallsWithin = 0;
    float riseOverWallsSpeed = 180;  ///< Degrees a second of that rise, and of its return.
    float riseOverWallsAngle = 0;  ///< Degrees that the camera stands raised round the pivot now.
    /// Share of the way that the camera has come in from over his shoulder to behind his back, as it does before it
    /// rises: the shoulder's side, by a wall, would keep it in the wall however high it went.
    float riseOverWallsCentred = 0;
    /// Metres ahead of the pivot, away from the wall, that the raised camera rises round and looks at now: with his
    /// back pressed to a bank as high as he is, only a look almost straight down clears its rim round the pivot
    /// itself, and shows nothing of what he faces.
    float riseOverWallsLead = 0;
    float riseOverWallsLeadSpeed = 2;  ///< Metres a second that the point risen round moves ahead and back.
    /// Degrees of that rise beyond which the camera first swings round him at `swingAsideSpeed`, to the nearest
    /// way along the wall with `riseOverWallsWithin` of room, where one lies within `swingAlongWallsFurthest` on either
    /// side: pressed to a ditch's bank and looking across it, the rise ended almost straight over his head, with his
    /// hat and the ditch's floor for the picture, where a look along the ditch shows him from the side. 0 rises at
    /// once.
    float swingAlongWallsPast = 0;
    float swingAlongWallsFurthest = 90;  ///< Degrees round him that the camera looks for such a way.
    /// Whether the wall that holds the camera on the state's way closes the place, as the guarded yard's fence does:
    /// a camera raised there rises along its face and never past it.
    bool heldAtTheEdgeOfThePlace = false;
    Vec3 pivotCameraPosition;
    Vec3 currentCamPositionOffset;
    Vec3 directionFromPivotToCamera;
    float distanceToCamPositionOffset = 0;
    float collisionDistance = 0;
    Vec3 targetCameraPosition;
    Vec3 cameraNewPosition;
    Vec3 mainCameraPosition;
    Vec3 mainCameraNewPosition;
    Vec3 cameraTransformPosition;
    Vec3 currentPivotPositionOffset;
    Vec3 directionFromMainPositionToPivot;
    float distanceToPivotPositionOffset = 0;
    float pivotCollisionDistance = 0;

    // --- Lean ---
    bool leanActive = false;
    bool leanToRightActive = false;
    bool leanToLeftActive = false;
    bool leanInputEnabled = true;
    float currentLeanAmount = 0;  ///< Degrees of roll aimed at.
    float currentLeanSpeed = 0;
    bool checkToRemoveMainCameraPivotFromLeanPivot = false;

    // --- Distance by mouse wheel ---
    bool moveCameraPositionWithMouseWheelActive = false;
    bool originalMoveCameraPositionWithMouseWheelActive = false;
    bool cameraPositionMouseWheelEnabled = true;
    float moveCameraPositionBackwardWithMouseWheelSpeed = 0.3f;  ///< Metres a wheel step.
    float moveCameraPositionForwardWithMouseWheelSpeed = 0.3f;
    float minDistanceToChangeToFirstPerson = 0.1f;
    float maxExtraDistanceOnThirdPerson = 1;  ///< Metres beyond the authored distance.
    bool reverseMouseWheelDirectionEnabled = false;
    bool useCameraMouseWheelStates = false;
    List<cameraMouseWheelStates> cameraMouseWheelStatesList;
    int currentMouseWheelStateIndex = 0;

    // --- Reticles ---
    bool updateReticleActiveState = false;
    bool externalReticleCurrentlyActive = false;
    bool cameraReticleCurrentlyActive = false;
    bool useCameraReticleThirdPerson = false;
    bool useCameraReticleFirstPerson = false;
    Ref<SceneObject> cameraReticle;
    Ref<SceneObject> mainCameraReticle;
    Ref<engine::Widget> mainCustomReticleParent;
    List<customReticleInfo> customReticleInfoList;

    // --- Scene-setup tools ---
    Ref<SceneObject> lockedCameraSystemPrefab;
    Ref<SceneObject> lockedCameraLimitSystemPrefab;
    List<lockedCameraPrefabsTypes> lockedCameraPrefabsTypesList;
    std::string currentLockedCameraTypeName;

    // --- Following ---
    Ref<Transform> targetToFollow;
    Ref<Transform> hipsTransform;  ///< Followed while the character lies as a ragdoll.
    bool smoothFollow = false;
    bool smoothGo = false;
    bool smoothReturn = false;
    bool deathViewPlaced =
        false;  ///< The camera was turned onto the body and the killer, and is turned back on revival.
    Vec2 lookAngleBeforeDeathView;  ///< The pivot's own pitch, given back on revival.
    Vec3 cameraPositionBeforeDeathView;  ///< The camera's own place under the pivot, given back on revival.
    /// Whom the death view frames with the body: one who walks out of the picture, say out of the ditch that the body
    /// lies in, is framed again from a new place.
    Ref<SceneObject> deathViewKiller;
    float deathViewKillerCheckedAt = 0;  ///< Game time of the last look for him.
    /// Where he stood when no view framed him with the body, which the view then keeps until he walks on from there.
    std::optional<Vec3> deathViewKillerLostAt;
    /// Share of half the picture's width and of half its height about the middle, a little more than the death menu
    /// covers: the death view frames the body and the killer beside it, above it or below it.
    Vec2 deathViewCoveredMiddle = {0.44f, 0.5f};
    bool useSmoothCameraFollow = false;
    float smoothCameraFollowSpeed = 0;  ///< Seconds of smoothing.
    float smoothCameraFollowSpeedOnAim = 0;
    float smoothCameraFollowMaxDistance = 0;
    float smoothCameraFollowMaxDistanceSpeed = 0;  ///< Multiplies the smoothing beyond that distance.
    Vec3 cameraVelocity;
    bool originalUseSmoothCameraFollowValue = false;
    float originalSmoothCameraFollowSpeed = 0;
    bool cameraPositionOffsetActive = false;
    bool disableCameraPositionOffsetActive = false;
    Vec3 currentCameraPositionOffset;
    Vec3 currentCameraPositionOffsetLerp;
    float currentCameraPositionOffsetLerpSpeed = 0;
    bool updatePlayerCameraPositionOnLateUpdateActiveState = false;
    bool updatePlayerCameraPositionOnFixedUpdateActiveState = false;

    // --- Noise, shakes and tilt ---
    Vec2 shotCameraNoise;
    bool addNoiseToCamera = false;
    List<cameraNoiseState> cameraNoiseStateList;
    cameraNoiseState currentCameraNoiseState;
    bool cameraNoiseActive = false;
    Vec2 currentNoiseValues;
    float tick = 0;
    std::string currentCameraShakeStateName;
    Quat calibrationMatrix;  ///< The neutral device tilt, as the rotation that undoes it.
    Vec3 lowPassValue;
    Vec2 acelerationAxis;
    float AccelerometerUpdateInterval = 0.01f;
    float LowPassKernelWidthInSeconds = 0.001f;

    // --- Lock-on ---
    bool lookAtTargetEnabled = false;  ///< Every lock-on operation does nothing without it.
    bool canActivateLookAtTargetEnabled = true;
    bool lookingAtTarget = false;
    bool lookintAtTargetByInput = false;
    bool lookingAtPoint = false;
    Vec3 pointTargetPosition;
    bool lookingAtFixedTarget = false;
    Ref<Transform> targetToLook;
    Ref<Transform> placeToShoot;
    Ref<Transform> previousTargetToLook;
    List<Ref<Transform>> targetsListToLookTransform;
    int currentTargetToLookIndex = 0;
    Ref<Transform> lookAtTargetTransform;
    Vec3 lookTargetPosition;
    bool useLayerToSearchTargets = false;
    LayerMask layerToLook;
    List<std::string> tagToLookList;
    float maxDistanceToFindTarget = 0;  ///< Metres.
    float originalMaxDistanceToFindTarget = 0;
    bool searchPointToLookComponents = false;
    LayerMask pointToLookComponentsLayer;
    bool lookOnlyIfTargetOnScreen = false;
    bool checkObstaclesToTarget = false;
    bool getClosestToCameraCenter = false;
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 0;  ///< Pixels.
    bool originalUsemaxDistanceToCameraCenterValue = false;
    float originalMaxDistanceToCameraCenterValue = 0;
    bool lookAtBodyPartsOnCharacters = false;
    bool originalLookAtBodyPartsOnCharactersValue = false;
    List<std::string> bodyPartsToLook;
    bool targetOnScreen = false;
    Vec3 screenPoint;
    Vec3 targetPosition;
    float lookAtTargetSpeed = 0;
    float originalLookAtTargetSpeed = 0;
    float lookCloserAtTargetSpeed = 3;
    float lookAtTargetSpeed2_5dView = 5;
    float lookAtTargetSpeedOthersLockedViews = 5;
    float currentLockedCameraAngle = 0;
    bool useTimeToStopAimAssist = false;
    float timeToStopAimAssist = 0;
    bool useTimeToStopAimAssistLockedCamera = false;
    float timeToStopAimAssistLockedCamera = 0;
    float lastTimeAimAsisst = 0;
    bool canChangeTargetToLookWithCameraAxis = false;
    float minimumCameraDragToChangeTargetToLook = 1;
    float waitTimeToNextChangeTargetToLook = 0.5f;  ///< Seconds.
    bool useOnlyHorizontalCameraDragValue = false;
    bool selectingTargetToLookWithMouseActive = false;
    float currentAxisValuesMagnitude = 0;
    float lastTimeChangeCurrentTargetToLook = 0;
    bool useLookTargetIcon = false;
    bool originalUseLookTargetIconValue = false;
    Ref<SceneObject> lookAtTargetIcon;
    Ref<engine::Widget> lookAtTargetIconRectTransform;
    Ref<SceneObject> lookAtTargetRegularIconGameObject;
    Ref<SceneObject> lookAtTargetIconWhenNotAiming;
    bool activateIconWhenNotAiming = false;
    bool useObjectToGrabFoundShader = false;
    Shared<engine::Material> objectToGrabFoundShader;
    float shaderOutlineWidth = 0;
    Color shaderOutlineColor;
    Ref<outlineObjectSystem> currentOutlineObjectSystem;
    bool pauseOutlineShaderChecking = false;
    bool useRemoteEventsOnLockOn = false;
    List<std::string> remoteEventOnLockOnStart;
    List<std::string> remoteEventOnLockOnEnd;
    bool useEventsOnLockOn = false;
    CallbackList<> eventOnLockOnStart;
    CallbackList<> eventOnLockOnEnd;
    bool activateStrafeModeIfNoTargetsToLookFound = false;
    bool strafeModeActivateFromNoTargetsFoundActive = false;
    bool searchingToTargetOnLockedCamera = false;
    bool canActiveLookAtTargetOnLockedCamera = false;
    bool activeLookAtTargetOnLockedCamera = false;
    bool showDebugPrint = false;

    // --- Locked views ---
    Ref<Transform> lockedCameraElementsParent;  ///< Root of the locked rig, unparented at creation.
    Ref<Transform> lockedCameraPivot;
    Ref<Transform> lockedCameraAxis;
    Ref<Transform> lockedCameraPosition;  ///< Holds the engine camera while locked.
    Ref<Transform> lockedMainCameraTransform;  ///< The movement reference of a locked view.
    Ref<Transform> lookCameraParent;
    Ref<Transform> lookCameraPivot;
    Ref<Transform> lookCameraDirection;  ///< The aim point of the 2.5D and top-down views.
    Ref<Transform> lookDirectionTransform;
    Ref<Transform> clampAimDirectionTransform;
    Ref<Transform> auxLockedCameraAxis;
    Ref<Transform> putCameraOutsideOfPivotTransform;
    bool cameraCurrentlyLocked = false;
    bool previouslyOnFreeCamera = false;
    bool previouslyInFirstPerson = false;
    bool temporalCameraViewToLockedCameraActive = false;
    bool activatingLockedCameraByInputActive = false;
    Shared<cameraAxis> currentLockedCameraAxisInfo;  ///< The camera of the zone in force.
    Shared<cameraAxis> previousLockedCameraAxisInfo;
    Ref<Transform> currentLockedCameraAxisTransform;
    Ref<Transform> previousLockedCameraAxisTransform;
    bool lockedCameraChanged = false;
    bool lockedCameraCanFollow = false;
    bool inputNotPressed = false;
    bool followFixedCameraPosition = false;
    bool lockedCameraMoving = false;
    RoutineHandle lockedCameraCoroutine;
    bool using2_5ViewActive = false;
    bool moveInXAxisOn2_5d = false;  ///< The 2.5D view scrolls along world x; else along world z.
    Vec3 originalLockedCameraPivotPosition;
    bool clampAimDirections = false;
    int numberOfAimDirections = 8;
    bool useTopDownView = false;
    bool usingPlayerNavMeshPreviously = false;
    bool usingSetTransparentSurfacesPreviously = false;
    float lockedCameraZoomMovingCameraValue = 0;
    Vec2 currentLockedLimitLookAngle;
    float newVerticalPosition = 0;
    float newVerticalPositionVelocity = 0;
    float newHorizontalPosition = 0;
    float newHorizontalPositionVelocity = 0;
    Vec3 lockedCameraFollowPlayerPositionVelocity;
    int closestWaypointIndex = 0;
    Ref<Transform> closestWaypoint;
    Vec3 horizontalOffsetOnSide;
    Vec3 horizontalOffsetOnSideVelocity;
    Vec3 horizontalOffsetOnSideOnMoving;
    Vec3 horizontalOffsetOnSideOnMovingVelocity;
    Vec3 verticalOffsetOnMove;
    Vec3 verticalOffsetOnMoveVelocity;
    FocusArea focusArea;
    Vec3 focusTargetPosition;
    bool followingMultipleTargets = false;
    List<Ref<Transform>> multipleTargetsToFollowList;
    bool useMultipleTargetFov = false;
    float multipleTargetsMinFov = 20;
    float multipleTargetsMaxFov = 70;
    float multipleTargetsFovSpeed = 40;
    float currentMultipleTargetsFov = 0;
    bool useMultipleTargetsYPosition = false;
    float multipleTargetsYPositionSpeed = 0;
    float multipleTargetsMaxHeight = 30;
    float multipleTargetsHeightMultiplier = 0.5f;
    float maxMultipleTargetHeight = 30;
    float minMultipleTargetHeight = -1;
    float multipleTargetsCurrentYPosition = 0;
    Vec3 extraPositionOffset;
    bool useCameraLimit = false;
    Vec3 currentCameraLimitPosition;
    bool useWidthLimit = false;
    float widthLimitRight = 0;
    float widthLimitLeft = 0;
    bool useHeightLimit = false;
    float heightLimitUpper = 0;
    float heightLimitLower = 0;
    bool useDepthLimit = false;
    float depthLimitFront = 0;
    float depthLimitBackward = 0;

    // --- Locked views: input, cursor and aim point ---
    Vec2 currentLockedLoonAngle;  ///< Yaw x, pitch y, degrees.
    Quat currentLockedCameraRotation;
    Quat currentLockedPivotRotation;
    float lastTimeLockedSpringRotation = 0;
    Vec2 currentLockedMoveCameraPosition;
    Vec3 currentLockedCameraMovementPosition;
    float lastTimeLockedSpringMovement = 0;
    bool rotatingLockedCameraToLeft = false;
    bool rotatingLockedCameraToRight = false;
    float lockedCameraRotationDirection = 0;  ///< -1 left, 1 right.
    bool rotatingLockedCameraFixedRotationAmountActive = false;
    RoutineHandle rotateLockedCameraFixedRotationAmountCoroutine;
    bool useMouseInputToRotateCameraHorizontally = false;
    bool setLookDirection = false;
    Vec2 currentCameraMovementPosition;
    Vec3 targetToFollowForward;
    Vec2 moveCameraLimitsX2_5d;
    Vec2 moveCameraLimitsY2_5d;
    bool useCircleCameraLimit2_5d = false;
    float circleCameraLimit2_5d = 0;
    float originalCircleCameraLimit2_5d = 0;
    float minDistanceToCenterClampAim = 1.2f;
    Vec2 moveCameraLimitsXTopDown;
    Vec2 moveCameraLimitsYTopDown;
    bool useCircleCameraLimitTopDown = false;
    float circleCameraLimitTopDown = 0;
    float originalCircleCameraLimitTopDown = 0;
    float customPivotOffset = 0;
    float extraPivotOffset = 0;
    Ref<engine::Widget> currentLockedCameraCursor;
    Vec2 currentLockedCameraCursorSize;
    float horizontaLimit = 0;
    float verticalLimit = 0;
    bool settingShowCameraCursorWhenNotAimingBackToActive = false;
    LayerMask layerToCheckPossibleTargetsBelowCursor;
    Ref<SceneObject> currentDetectedSurface;
    Ref<SceneObject> currentTargetDetected;
    Ref<Transform> currentTargetToAim;
    Vec2 iconPositionViewPoint;
    Vec2 iconPosition2d;
    bool useEventOnMovingLockedCamera = false;
    bool useEventOnFreeCamereToo = false;
    CallbackList<> eventOnStartMovingLockedCamera;
    CallbackList<> eventOnKeepMovingLockedCamera;
    CallbackList<> eventOnStopMovingLockedCamera;
    bool movingCameraState = false;
    bool movingCameraPrevioslyState = false;

    // --- AI camera and switching characters ---
    bool setNewCharacterAlwaysInThirdPerson = false;
    bool setNewCharacterAlwaysInFirstPerson = false;
    bool setNewCharacterAlwaysInPreviousCharacterView = false;
    bool adjustCameraToPreviousCharacterDirectionActive = false;
    bool useSmoothCameraTransitionBetweenCharacters = false;
    float smoothCameraTransitionBetweenCharactersSpeed = 0;  ///< Metres a second of the camera's flight.
    Ref<SceneObject> previousCharacterControl;
    Vec3 previousCharacterControlCameraPosition;
    Quat previousCharacterControlCameraRotation;
    bool previousCharacterControlInFirstPersonView = false;
    bool setExtraCameraRotationEnabled = true;
    bool useCameraForwardDirection = true;
    float extraCameraRotationAmount = 180;  ///< Degrees of the turn-around.
    float extraCameraRotationSpeed = 3;

    // --- The camera interface ---
    bool isFirstPersonActive() override { return firstPersonActive; }
    bool isMoveInXAxisOn2_5d() override { return moveInXAxisOn2_5d; }
    Vec3 getOriginalLockedCameraPivotPosition() override { return originalLockedCameraPivotPosition; }
    void changeCameraFov(bool state) override;
    Ref<Transform> getLockedCameraTransform() override { return lockedMainCameraTransform; }
    void crouch(bool isCrouching) override;
    void setMainCameraFovStartAndEnd(float startTargetValue, float endTargetValue, float speed) override;
    float getOriginalCameraFov() override { return currentState.initialFovValue; }
    bool isPlayerLookingAtTarget() override { return lookingAtTarget; }
    void setShakeCameraState(bool state, const std::string& stateName) override;
    float getLastTimeMoved() override { return lastTimeMoved; }
    void setDrivingState(bool state) override { driving = state; }
    bool is2_5ViewActive() override { return using2_5ViewActive; }
    bool istargetToLookLocated() override { return static_cast<bool>(targetToLook); }
    void setPlayerAndCameraParent(Ref<Transform> newParent) override;
    void stopShakeCamera() override;
    Ref<Transform> getCurrentTargetToLook() override { return targetToLook; }
    void setUpdatePlayerCameraPositionOnLateUpdateActiveState(bool state) override {
        updatePlayerCameraPositionOnLateUpdateActiveState = state;
    }
    void setUpdatePlayerCameraPositionOnFixedUpdateActiveState(bool state) override {
        updatePlayerCameraPositionOnFixedUpdateActiveState = state;
    }

    // --- The rig and its passes ---
    void pauseOrPlayCamera(bool state);
    bool cameraCanBeUsedActive() const { return cameraCanBeUsed; }
    void changeCameraRotationState(bool state) { cameraCanRotate = state; }
    void setCameraRotationInputEnabled(bool state) { cameraRotationInputEnabled = state; }
    void enableCameraRotationInput() { cameraRotationInputEnabled = true; }
    void disableCameraRotationInput() { cameraRotationInputEnabled = false; }
    void inputToogleCameraRotationInputState();
    void setCameraActionsInputEnabledState(bool state) { cameraActionsInputEnabled = state; }
    void enableCameraActionsInput() { cameraActionsInputEnabled = true; }
    void disableCameraActionsInput() { cameraActionsInputEnabled = false; }
    void setLookAngleValue(Vec2 value) { lookAngle = value; }
    void setCurrentCameraUpRotationValue(float value) { currentCameraUpRotation = value; }
    void Rotate(Vec3 direction) { navMeshCurrentLookPos = direction; }
    void setPlayerNavMeshEnabledState(bool state) { playerNavMeshEnabled = state; }
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setZeroGravityModeOnState(bool state) { zeroGravityModeOn = state; }
    void setfreeFloatingModeOnState(bool state) { freeFloatingModeOn = state; }
    void setForwardRotationValue(float value) { targetForwardRotationAngle = value; }
    void sethorizontalCameraLimitActiveOnAirState(bool state) { horizontalCameraLimitActiveOnAir = state; }
    void setResetCameraRotationAfterTimeState(bool state) { resetCameraRotationAfterTime = state; }
    void setResetVerticalCameraRotationActiveState(bool state) { resetVerticalCameraRotationActive = state; }
    void setOriginalRotationSpeed();
    /// Leaving the ground makes the pitch glide back into the limits.
    void onGroundOrOnAir(bool state);
    /// Starts turning the camera back behind the character (free camera, third person, camera usable).
    void resetCameraRotation();
    void inputResetCameraRotation();
    void enableOrDisableMainCamera(bool state);
    /// Switches the audio listener on the main camera, when it has one.
    void enableOrDisableCameraAudioListener(bool state);
    Ref<engine::Camera> getMainCamera();
    Ref<Transform> getCameraTransform() const { return mainCameraTransform; }
    Ref<Transform> getPivotCameraTransform() const { return pivotCameraTransform; }
    float getHorizontalInput() const { return horizontalInput; }
    float getVerticalInput() const { return verticalInput; }
    bool isCameraRotating() const { return isMoving; }
    bool isPlayerAiming() const { return playerAiming; }
    bool isCameraTypeFree() const { return cameraType == typeOfCamera::free; }
    /// The part of the view, from 0 to 1 across and up, that the player's own figure spans, what he holds left out:
    /// the whole view where the camera stands in him, none without a figure.
    engine::Rect ownFigureInView() const;
    bool isCurrentCameraLookInPlayerDirection() const { return currentState.lookInPlayerDirection; }
    bool isCurrentCameraStateHeadTrackActive() const { return currentState.headTrackActive; }
    const List<Ref<engine::Camera>>& getCameraList() const { return cameraList; }
    Vec2 getMainCanvasSizeDelta() const { return mainCanvasSizeDelta; }
    bool isUsingScreenSpaceCamera() const { return usingScreenSpaceCamera; }
    void setLastTimeMoved() { lastTimeMoved = engine::Time::now(); }
    void setLastTimeCameraRotated() { lastTimeCameraRotated = engine::Time::now(); }
    void checkCurrentRotationSpeed();
    Ref<SceneObject> getPlayerControllerGameObject() const { return playerControllerGameObject; }
    RoutineHandle& getVehicleCameraMovementCoroutine() { return vehicleCameraMovementCoroutine; }
    void setVehicleCameraMovementCoroutine(RoutineHandle handle) { vehicleCameraMovementCoroutine = handle; }
    /// True when the camera is within 0.01 of the pitch pivot.
    bool isCameraPlacedInFirstPerson();
    /// The character is using a device, a sub-menu or the player menu.
    bool playerIsBusy();
    void setCanvasInfo(Vec2 newMainCanvasSizeDelta, bool newUsingScreenSpaceCamera, bool creatingCharactersOnEditor);
    /// Switches every enabled camera of the list off and on again.
    void updateCameraList();
    void takeCapture();
    void setScannerManagerState(bool state);
    void updateComponent();
    float getCurrentDeltaTime();
    /// Turns the rig toward the character's facing; ends the reset when it is there or the player moves.
    void lookInPlayerDirection(float rotationSpeedToUse, bool rotatePlayerCameraTransform,
                               bool rotatePivotCameraTransform);
    /// Takes this frame's camera input into the look angles and keeps the pitch within the limits in force.
    void clampLookAngle(float deltaTime);

    // --- Camera states ---
    /// Eases the rig to the state of exactly that name (the last of duplicates); an unknown name changes no state.
    void setCameraState(const std::string& stateName);
    void setCameraStateOnlyOnThirdPerson(const std::string& stateName);
    void setDefaultCameraStateOnlyOnThirdPerson();
    const std::string& getCurrentStateName() const { return currentStateName; }
    const std::string& getDefaultThirdPersonStateName() const { return defaultThirdPersonStateName; }
    const std::string& getDefaultFirstPersonStateName() const { return defaultFirstPersonStateName; }
    const std::string& getDefaultVehiclePassengerStateName() const { return defaultVehiclePassengerStateName; }
    void setDefaultThirdPersonStateName(const std::string& name) { defaultThirdPersonStateName = name; }
    void setDefaultFirstPersonStateName(const std::string& name) { defaultFirstPersonStateName = name; }
    void setIgnoreMainCameraFovOnSetCameraState(bool state) { ignoreMainCameraFovOnSetCameraState = state; }
    void slerpCameraState(cameraStateInfo& to, const cameraStateInfo& from, float lerpSpeed);
    void slerpCameraStateAtOnce(cameraStateInfo& to, const cameraStateInfo& from);
    void resetCurrentCameraStateAtOnce();
    void configureCameraAndPivotPositionAtOnce();
    void resetMainCameraTransformLocalPosition();
    void resetPivotCameraTransformLocalPosition();
    void configureCurrentLerpState(Vec3 pivotOffset, Vec3 cameraOffset);
    void setOverrideCameraPosition(bool state);
    void startOverride();
    void stopOverride();
    void overrideTurretControlState(bool state);
    void updateCameraStateValuesOnEditor(int stateIndex);

    // --- View, aiming and zoom ---
    void changeCameraView();
    /// Toggles the view unless the character aims in third person or the scanner is on.
    void changeCameraToThirdOrFirstView();
    /// First person with true, third with false; nothing when already there.
    void changeCameraToThirdOrFirstView(bool state);
    void activateFirstPersonCamera();
    void deactivateFirstPersonCamera();
    void activateFirstPersonCameraEditor();
    void deactivateFirstPersonCameraEditor();
    void setFirstOrThirdPersonInEditor(bool state);
    void setFirstPersonInEditor();
    void setThirdPersonInEditor();
    void toggleViewOnEditor();
    void setFirstOrThirdHeadBobView(bool state);
    void inputChangeCameraView();
    void changeTypeView();
    bool isChangeCameraViewEnabled() const { return changeCameraViewEnabled && !pausePlayerCameraViewChange; }
    void enableOrDisableChangeCameraView(bool state) { changeCameraViewEnabled = state; }
    void setOriginalchangeCameraViewEnabledValue() { changeCameraViewEnabled = originalChangeCameraViewEnabled; }
    void setPausePlayerCameraViewChangeState(bool state) { pausePlayerCameraViewChange = state; }
    bool isPausePlayerCameraViewChangeActive() const { return pausePlayerCameraViewChange; }
    void enableOrDisableAllChangeCameraEnabledView(bool state);
    void setOriginalAllChangeCameraViewEnabledState();
    void activateAiming();
    void deactivateAiming();
    void setAimModeSide(bool state);
    /// Flips the aim side while aiming in third person.
    void changeAimSide();
    void changeAimSide(int value);
    void setUseCustomThirdPersonAimActiveState(bool state,
                                               const std::string& newCustomDefaultThirdPersonAimRightStateName,
                                               const std::string& newCustomDefaultThirdPersonAimLeftStateName);
    void setUseCustomThirdPersonAimCrouchActiveState(bool state,
                                                     const std::string& newCustomDefaultThirdPersonAimRightStateName,
                                                     const std::string& newCustomDefaultThirdPersonAimLeftStateName);
    void setUseCustomThirdPersonAimActivePausedState(bool state) { useCustomThirdPersonAimActivePaused = state; }
    bool isUseCustomThirdPersonAimActivePaused() const { return useCustomThirdPersonAimActivePaused; }
    void setCheckToKeepAfterAimingFromShootingState(bool state) { checkToKeepAfterAimingFromShooting = state; }
    void setAimingFromShootingState(bool state) { aimingFromShooting = state; }
    void moveAwayCamera();
    void inputMoveCamerAway();
    /// Zooms in (true) or out (false); ignored while aiming in first person.
    void setZoom(bool state);
    void inputZoom();
    void disableZoom();
    bool isUsingZoom() const { return usingZoomOn; }
    void setUsingZoomOnValue(bool state);
    void setZoomEnabledState(bool state) { settings.zoomEnabled = state; }
    void setZoomStateDuration(bool currentState, float duration, bool nextState);
    void setMainCameraFov(float targetValue, float speed);
    void setOriginalCameraFov();
    void quickChangeFovValue(float value);
    float getMainCameraCurrentFov();
    bool isFOVChanging() const { return fieldOfViewChanging; }
    void stopFovChangeCoroutine();
    void stopCameraFovStartAndEndCoroutine();
    void setPauseChangeCameraFovActiveState(bool state) { pauseChangeCameraFovActive = state; }
    void changeRotationSpeedValue(float vertical, float horizontal);

    // --- Collision ---
    void checkCameraPosition();
    /// Turns the rig round the character while a wall holds the camera close before his face.
    void swingAsideFromFace();
    /// Metres that the camera could stand from the pivot along a way across the ground, up to the swing's reach.
    float roomAside(Vec3 way) const;
    /// A way that the camera rises over a wall: by how many degrees, round a point how many metres ahead of the pivot.
    struct raisedWay {
        float degrees = 0;
        float lead = 0;
    };
    /// The fewest degrees to raise the camera round the pivot by so that `raisedWayShowsHim`, and failing that round
    /// the nearest point ahead of it; none where a wall leaves it `riseOverWallsWithin` on the state's own way, where
    /// no rise does, or where it is not to rise.
    std::optional<raisedWay> riseOverWallsWanted(float heldAt) const;
    /// Swings the rig round him towards a way along the wall that holds the camera `heldAt` metres from the
    /// pivot, where the rise wanted is steeper than `swingAlongWallsPast`, or none shows him, and there is such a way;
    /// whether it swings, rather than rise.
    bool swingAlongWalls(float heldAt, std::optional<raisedWay> wanted);
    /// Moves the camera's rise on towards what is wanted; none brings it down and out to his shoulder again.
    void riseOverWalls(std::optional<raisedWay> wanted);
    /// Whether nothing solid lies below where the camera's `way` from the pivot would put it but for the `wall` that
    /// holds it, or, where that would be in the wall, just through it: a wall at the edge of the place, not one to
    /// rise over.
    bool wallIsTheEdgeOfThePlace(const engine::RayHit& wall, engine::Vec3 way) const;
    /// Metres up to `length` that the camera can go from `from` along `direction` and still keep its cast's radius
    /// inside the face of the wall that closes the place, while one holds it.
    float insideTheEdgeOfThePlace(engine::Vec3 from, engine::Vec3 direction, float length) const;
    /// The point that the raised camera rises round: `lead` metres ahead of the pivot across the ground.
    Vec3 raisedCentre(float lead) const;
    /// Whether the camera is one that a wall may raise: the free third-person camera of a living player, not aiming.
    bool mayRiseOverWalls() const;
    /// Whether the camera, raised by these degrees behind his back round the point `lead` metres ahead of the pivot,
    /// has `riseOverWallsWithin` and sees him past the wall down to his hips.
    bool raisedWayShowsHim(float degrees, float lead) const;
    /// Fades the props at the lens (see `propFadeStart`) and fills in again those that it has left.
    void fadePropsAtTheLens();
    void updatePivotTransformPosition();
    void setIgnorePivotCameraCollisionActiveState(bool state) { ignorePivotCameraCollisionActive = state; }

    // --- Lean ---
    void enableOrDisableRightLean(bool state);
    void enableOrDisableLeftLean(bool state);
    void disableLean();
    void inputEnableOrDisableRightLean(bool state);
    void inputEnableOrDisableLeftLean(bool state);
    void enableOrDisableLeanInput(bool state) { leanInputEnabled = state; }
    void setLeanState();
    void removeMainCameraPivotFromLeanPivot();

    // --- Distance by mouse wheel ---
    void moveCameraCloserOrFartherFromPlayer(bool movingDirection);
    void inputMoveCameraCloserOrFartherFromPlayer(bool movingDirection);
    bool updateCurrentMousWheelCameraState(int newIndex);
    void updateCurrentMouseWheelCameraStateByDistance();
    void setMoveCameraPositionWithMouseWheelActiveState(bool state) { moveCameraPositionWithMouseWheelActive = state; }
    void setOriginalMoveCameraPositionWithMouseWheelActiveState() {
        moveCameraPositionWithMouseWheelActive = originalMoveCameraPositionWithMouseWheelActive;
    }
    void setCameraPositionMouseWheelEnabledState(bool state) { cameraPositionMouseWheelEnabled = state; }

    // --- Reticles ---
    void checkUpdateReticleActiveState(bool state);
    void updateReticleActive();
    void enableOrDisableMainCameraReticle(bool state);
    void enableOrDisableCustomReticle(bool state, const std::string& reticleName);
    void enableCustomReticle(const std::string& reticleName) { enableOrDisableCustomReticle(true, reticleName); }
    void disableCustomReticle(const std::string& reticleName) { enableOrDisableCustomReticle(false, reticleName); }
    void disableAllCustomReticle() { enableOrDisableCustomReticle(false, ""); }

    // --- Scene-setup tools ---
    void addNewLockedCameraSystemToLevel();
    void addNewLockedCameraLimitSystemToLevel();
    void addLockedCameraPrefabTypeToLevel(int index);
    void setCurrentLockedCameraTypeName(const std::string& name);
    void addCurrentLockedCameraTypeToLevel();

    // --- Following ---
    void updateRegularPlayerCameraPosition();
    void updateSmoothPlayerCameraPosition();
    void setTargetToFollow(Ref<Transform> newTargetToFollow);
    void setOriginalTargetToFollow();
    /// The camera of a character that dies (true) or stands again, following the hips with `followHips`.
    void death(bool state, bool followHips);
    /// Frames the dead character's body and, when known, `killer` from a point above and behind the body that sees
    /// both past the ground and walls, such as from the rim of a ditch that the character died in. Nothing changes
    /// in first person, or where no such point is found.
    void frameDeathView(Ref<SceneObject> killer);
    /// Frames the death view again once its killer has left the picture, or stands hidden behind a wall.
    void keepKillerInDeathView();
    /// The search of `frameDeathView`, from the one point given or from those above and behind the body, and with
    /// `killerOnly` only for views that show the killer too. Whether it found one.
    bool searchDeathView(Ref<SceneObject> killer, std::optional<Vec3> onlyFrom, bool killerOnly);
    void setHipsTransform(Ref<Transform> newHips);
    void updateHipsTransformInGame(Ref<Transform> newHips) { hipsTransform = newHips; }
    void setUseSmoothCameraFollowState(bool state) { useSmoothCameraFollow = state; }
    void setOriginalUseSmoothCameraFollowState() { useSmoothCameraFollow = originalUseSmoothCameraFollowValue; }
    void activateUseSmoothCameraFollowStateDuration(float duration);
    void setCameraPositionOffsetActiveState(bool state, Vec3 newOffset, float newSpeed);

    // --- Noise, shakes and tilt ---
    void setShotCameraNoise(Vec2 noiseAmount);
    void setCameraNoiseState(const std::string& cameraNoiseName);
    void disableCameraNoiseState() { cameraNoiseActive = false; }
    void setShakingCameraActiveState(bool state);
    void startShakeCamera();
    void accelerateShake(bool value) { settings.accelerateShaking = value; }
    bool isCameraShaking() const { return settings.shakingCameraActive; }
    void playOrPauseHeadBob(bool state);
    void stopAllHeadbobMovements();
    void pauseHeadBodWithDelay(float delayAmount);
    void setHeadbobState(const std::string& stateName);
    void setDefaultHeadbobState();
    Ref<headBob> getHeadBobManager() const { return headBobManager; }
    void calibrateAccelerometer();
    Vec3 lowpass();
    Vec3 getAccelerometer(Vec3 accelerator);
    void setUseAcelerometerState(bool state) { settings.useAcelerometer = state; }

    // --- Lock-on ---
    void setLookAtTargetState(bool state, Ref<Transform> objectToLook);
    void setLookAtTargetStateInput(bool state);
    void setLookAtTargetStateManual(bool state, Ref<Transform> objectToLook);
    void inputLookAtTarget();
    /// With false, ends the lock on a target.
    void checkIfPlayerIsLookingAtDeadTarget(bool state);
    bool getClosestTargetToLook();
    bool getClosestTargetToLookOnLockedCamera();
    void checkChangeCurrentTargetToLook();
    void lookAtTarget();
    void inputCheckActivateStrafeModeIfNoTargetsToLookFound();
    void checkEventOnLockedOnStart();
    void checkEventOnLockOnEnd();
    void setTargetToLook(Ref<Transform> newTarget) { targetToLook = newTarget; }
    void setLookAtTargetEnabledState(bool state) { lookAtTargetEnabled = state; }
    void setCanActivateLookAtTargetEnabledState(bool state) { canActivateLookAtTargetEnabled = state; }
    void setLookAtBodyPartsOnCharactersState(bool state) { lookAtBodyPartsOnCharacters = state; }
    void setOriginalLookAtBodyPartsOnCharactersState() {
        lookAtBodyPartsOnCharacters = originalLookAtBodyPartsOnCharactersValue;
    }
    void setUseLookTargetIconState(bool state) { useLookTargetIcon = state; }
    void setOriginalUseLookTargetIconValue() { useLookTargetIcon = originalUseLookTargetIconValue; }
    void setLookAtTargetSpeedValue(float value) { lookAtTargetSpeed = value; }
    void setOriginallookAtTargetSpeedValue() { lookAtTargetSpeed = originalLookAtTargetSpeed; }
    void setMaxDistanceToFindTargetValue(float value) { maxDistanceToFindTarget = value; }
    void setOriginalmaxDistanceToFindTargetValue() { maxDistanceToFindTarget = originalMaxDistanceToFindTarget; }
    void setMaxDistanceToCameraCenter(bool useMaxDistance, float maxDistance) {
        useMaxDistanceToCameraCenter = useMaxDistance;
        maxDistanceToCameraCenter = maxDistance;
    }
    void disableStrafeModeActivateFromNoTargetsFoundActive() { strafeModeActivateFromNoTargetsFoundActive = false; }
    void setLookAtTargetOnLockedCameraState() { searchingToTargetOnLockedCamera = true; }
    void setLookAtTargetEnabledStateDuration(bool currentState, float duration, bool nextState);
    /// The centre of the screen, or of the camera's viewport with a screen-space canvas, in pixels.
    Vec2 getScreenCenter();

    // --- Locked views ---
    void setCameraToFreeOrLocked(typeOfCamera state, Shared<cameraAxis> lockedCameraInfo);
    void followPlayerPositionOnLockedCamera(float deltaTimeToUse);
    Vec3 getPositionToLimit(bool calculateOnRunTime);
    Vec3 calculateBoundPosition(bool calculateOnRunTime);
    Vec3 projectOnSegment(Vec3 segmentStart, Vec3 segmentEnd, Vec3 point);
    void calculateLockedCameraLookAtPlayerPosition();
    void setLockedMainCameraTransformRotation(Vec3 normal);
    void setCameraLimit(bool useCameraLimitValue, bool useWidthLimitValue, bool useHeightLimitValue,
                        bool depthLimitEnabled, float newWidthLimitRight, float newWidthLimitLeft,
                        float newHeightLimitUpper, float newHeightLimitLower, Vec3 newCameraLimitPosition,
                        float newDepthLimitFront, float newDepthLimitBackward);
    void setNewCameraForwardPosition(float newCameraForwardPosition);
    void movePlayerToDefaultHorizontalValue2_5d();
    void lockedCameraMovement(bool isBeingSetToLocked);
    void stopLockedCameraMovementCoroutine();
    void setLockedCameraAxisPositionOnGravityChange(Vec3 newPosition);
    void setFollowingMultipleTargetsState(bool state, bool creatingCharactersOnEditor);
    /// An empty or missing list clears them.
    void setMultipleTargetsToFollowList(const List<Ref<Transform>>* targets, bool creatingCharactersOnEditor);
    void setextraPositionOffsetValue(Vec3 value) { extraPositionOffset = value; }
    bool isTopdownViewEnabled() const { return useTopDownView; }
    Ref<Transform> getCurrentLockedCameraTransform() const { return lockedCameraPosition; }
    Ref<Transform> getCurrentLockedCameraAxis() const { return lockedCameraAxis; }
    Ref<Transform> getCurrentLookDirection2_5d() const { return lookCameraDirection; }
    Ref<Transform> getCurrentLookDirectionTopDown() const { return lookCameraDirection; }
    bool isTemporalCameraViewToLockedCameraActive() const { return temporalCameraViewToLockedCameraActive; }
    /// The aim ray: through the cursor of a locked camera, else from the camera along its forward.
    engine::Ray getCameraRaycastDirection();
    /// The locked half of the per-frame pass: input, rotation, movement, zoom and cursor.
    void updateLockedCamera();

    // --- Locked views: input, cursor and aim point ---
    void setCurrentLockedCameraCursor(Ref<engine::Widget> currentCursor);
    void activateShowCameraCursorWhenNotAimingState();
    void setManualAimState(bool state);
    void setManualAimStateOnLockedCamera(bool state);
    void setCurrentAxisTransformValues(Ref<Transform> newValues);
    void checkEventOnMoveCamera(Vec2 axes);
    Vec3 getLookDirectionTransformRotationValue(Vec3 direction);
    Vec2 getIconPosition(Vec3 worldPosition);
    void setLockedCameraRotationActiveToRight(bool holdingButton);
    void setLockedCameraRotationActiveToLeft(bool holdingButton);
    void inputRotateLockedCameraToRight(bool state);
    void inputRotateLockedCameraToLeft(bool state);
    void inputMoveLockedCameraZoomOn();
    void inputMoveLockedCameraZoomOff();
    void inputMoveLockedCameraZoom(bool moveForward);
    void inputMoveSetRotateToLeftState(bool keyDown);
    void inputMoveSetRotateToRightState(bool keyDown);
    void stopRotateLockedCameraFixedRotationAmount();
    void setClampAimDirectionsState(bool state) { clampAimDirections = state; }

    // --- AI camera and switching characters ---
    void enableOrDisableAICamera(bool state);
    void enableAICamera() { enableOrDisableAICamera(true); }
    void disableAICamera() { enableOrDisableAICamera(false); }
    /// Where the camera of the character controlled before was, for the camera's own transition.
    void setPreviousCharacterControl(Ref<SceneObject> character, Vec3 cameraPosition, Quat cameraRotation,
                                     bool firstPersonActive);
    void adjustCameraToPreviousCharacter();
    void adjustCameraToPreviousCharacterSmoothly();
    void setExtraRotationToCamera();
    void inputSetExtraCameraRotation();

private:
    /// A prop faded at the lens: what it draws, and the text on it with the alpha that the text had.
    struct fadedProp {
        Ref<Transform> prop;
        List<Ref<engine::Renderer>> renderers;
        List<Ref<engine::WorldLabel>> labels;
        List<float> labelAlphas;
    };
    List<fadedProp> propsAtTheLens;
    void fillInProp(const fadedProp& faded);
    /// Thins the player's own figure while he aims, by how much of the view it covers (see `aimedOwnFigureFillStart`).
    void thinOwnFigureWhileAiming();
    /// The part of the view that the player's own figure spans (see `ownFigureInView`), and its parts.
    engine::Rect gatherOwnFigure(List<Ref<engine::Renderer>>& parts) const;
    List<Ref<engine::Renderer>> aimedOwnFigureParts;  ///< The parts of his figure thinned while he aims.

    /// The three passes that may place the rig at its target.
    enum class updatePass { eachFrame, afterUpdates, physicsStep };

    // The rig and its passes.
    void createRig();
    void updateLookInput();
    void rotateCamera(float yawStep);
    void rotateCameraSmoothly(float deltaTime, float yawStep);
    /// Adds `input` times the rotation speeds to the look angles, once: the yaw to what the next physics step turns.
    void takeLookInput(engine::Vec2 input);
    void keepPitchInLimits(float deltaTime);
    void applyAutoRotation();
    void checkAimAssistTimeOut();
    void placeRigForThisPass(updatePass pass);
    bool regularPlacementSelected() const;
    Ref<Transform> characterTransform() const;

    // View.
    void updatePlayerStatesToView();
    const std::string& aimStateName(sideToAim side) const;

    // Lean.
    void updateLean();

    // Following.
    void updateDeathFollow();
    void placeDeathView(Vec3 point, Vec3 look);

    // Noise, shakes and tilt.
    void updateShakeHandOff();
    void addShotNoise(float deltaTime);
    void addCameraNoise(float deltaTime);
    void addAccelerometerInput();

    // Timed transitions.
    Routine changeFovValue(float targetValue, float speed);
    Routine changeFovValueStartAndEnd(float startTargetValue, float endTargetValue, float speed);
    Routine setZoomStateDurationRoutine(bool currentState, float duration, bool nextState);
    Routine activateUseSmoothCameraFollowStateDurationRoutine(float duration);
    Routine setLookAtTargetEnabledStateDurationRoutine(bool currentState, float duration, bool nextState);
    Routine lockedCameraMovementRoutine(bool isBeingSetToLocked);
    Routine setLockedCameraAxisPositionOnGravityChangeRoutine(Vec3 newPosition);
    /// How far a locked camera's transition blend grows this frame.
    float transitionStep(const cameraAxis& zone);
    /// The character aims, and with a weapon rather than its powers.
    bool isAimingAWeapon();
    Routine movePlayerToDefaultHorizontalValue2_5dRoutine();
    Routine rotateLockedCameraFixedRotationAmount(bool rotateToRight);
    Routine setExtraRotationToCameraRoutine();
    Routine adjustCameraToPreviousCharacterSmoothlyRoutine();

    RoutineHandle fovChangeCoroutine;
    RoutineHandle fovStartAndEndCoroutine;
    RoutineHandle zoomStateDurationCoroutine;
    RoutineHandle smoothCameraFollowDurationCoroutine;
    RoutineHandle lookAtTargetEnabledStateDurationCoroutine;
    RoutineHandle lockedCameraAxisPositionCoroutine;
    RoutineHandle movePlayerToDefaultHorizontalValue2_5dCoroutine;
    RoutineHandle extraRotationCoroutine;
    RoutineHandle adjustCameraToPreviousCharacterCoroutine;

    // Lock-on, steps.
    void startLockOnInFreeCamera(Ref<Transform> objectToLook);
    /// False when the lock-on ended there and then.
    bool chooseLockedViewTarget(Ref<Transform> objectToLook);
    void finishLockOnChange();
    void cycleLockedViewTarget();
    void returnToCursorMode();
    void placeLockedCursorOnTarget();
    void collectLockOnCandidates(List<Ref<Transform>>& candidates, List<Ref<Transform>>& markedPoints);
    bool isLockOnCandidate(Ref<Transform> candidate, const List<Ref<Transform>>& markedPoints) const;
    void switchTargetTowardDrag(Vec2 drag);
    void fireLockOnStartRemoteEvents(Ref<Transform> newTarget);
    void fireLockOnEndRemoteEvents();
    /// Switches the outline of the last target off and that of the new one, if any, on.
    void setOutlineOn(Ref<SceneObject> newTarget);
    /// In front of the camera and strictly inside the screen; the point in viewport or pixels as the canvas is.
    bool isOnScreen(Vec3 worldPosition, Vec3& pointOnScreen) const;
    /// Pixels from the screen centre, with the depth in front of the camera.
    float screenScoreOf(Vec3 worldPosition) const;
    Vec3 aimPointOf(Ref<Transform> candidate) const;

    // Locked views, steps.
    void lockCameraToZone(Shared<cameraAxis> zone);
    void placeLockedPivotForZone(const cameraAxis& zone);
    void rememberFreeCameraBeforeLocking();
    void applyZoneViewKind(const cameraAxis& zone);
    void moveCameraIntoZone(const cameraAxis& zone);
    void leavePreviousZone();
    void resetLockedRotationAndMovement();
    void applyZoneControllerSettings(const cameraAxis& zone);
    void unlockCameraFromZone(Shared<cameraAxis> zone);
    void leaveLockedModeOnController();
    void unlockIntoVehicle();
    void unlockIntoFreeCamera(Shared<cameraAxis> zone);
    Vec3 followedPointOnLockedCamera(const cameraAxis& zone);
    Vec3 nearestPointOnWaypoints(const List<Ref<Transform>>& waypoints, Vec3 target);
    Vec3 pointBetweenMultipleTargets(Vec3 point);
    /// The side and vertical offsets of this frame; a follow bound replaces the point instead.
    Vec3 offsetsOnRunTime(Vec3& point);
    Vec3 faceSideOffset(const cameraAxis& zone, Vec3 direction, bool moving, bool still, float deltaTime);
    Vec3 clampToCameraLimits(Vec3 point) const;
    void placeLockedCursorAt(Vec2 pixel);
    /// Where the locked cursor is on the screen.
    Vec2 lockedCursorPixel() const;
    void updateLockedMovementReference(const cameraAxis& zone);
    void lookAtPlayerOnLockedCamera(const cameraAxis& zone, float deltaTime);
    void rotateLockedCameraByInput(const cameraAxis& zone, float deltaTime);
    void moveLockedCameraByInput(const cameraAxis& zone, float deltaTime);
    void turnLockedCameraHorizontally(const cameraAxis& zone, float deltaTime);
    void zoomLockedCamera(const cameraAxis& zone, float deltaTime);
    void updateLockedAimPointNotAiming(const cameraAxis& zone);
    void moveTopDownCursorWithoutAiming(const cameraAxis& zone);
    void checkPossibleTargetsBelowCursor(const cameraAxis& zone);
    void turnTopDownYawWithoutCursor(const cameraAxis& zone);
    void updateLockedAimPoint(const cameraAxis& zone, float deltaTime);
    void aim2_5d(const cameraAxis& zone, Vec2 input);
    void placeLookDirectionAbove2_5d(Vec3 target);
    void clampAimDirection2_5d(bool facingForward);
    void limitLookDirection2_5d(const cameraAxis& zone);
    void aimTopDown(const cameraAxis& zone, Vec2 input, float deltaTime);
    void startTopDownAim(const cameraAxis& zone, bool withTarget);
    void limitLookDirectionTopDown(const cameraAxis& zone);
    void aimOnLockedScreen(const cameraAxis& zone, Vec2 input);
    void startLockedScreenAim();
    void placeCursorAtTouches();
    void holdLockedCameraTurn(bool toRight, bool holdingButton);

    // Switching characters, steps.
    void applyViewPolicyOfNewCharacter();

    Ref<Transform> freeCameraParent;  ///< Where the engine camera hangs in the free camera, kept while locked.
    Ref<setTransparentSurfaces> setTransparentSurfacesManager;

    // The last cast hits, and the steps that reach into the locked zones.
    engine::RayHit hit;  ///< The last hit of the camera cast.
    engine::RayHit pivotHit;  ///< The last hit of the pivot cast.
    engine::RayHit edgeOfThePlaceHit;  ///< Where the camera cast last met a wall that closes the place.
    bool aimingWithWeaponOrPower() const;
    void removeTargetOutline();
    void placeLockedCameraAxisAtZoneAxis();
    bool lockedZoneUsesCustomPivotHeightOffset() const;
    /// The view input in a locked zone: between the zone's view and a temporary free one, when the zone allows it.
    void switchLockedZoneViewByInput();
    /// The zoom input in a locked zone that zooms by field of view.
    void toggleLockedZoneZoom();
    /// Parents the locked pivot along with the character in a zone that follows the player; unset returns it.
    void parentLockedCameraPivot(Ref<Transform> newParent);
    /// After placing a zone type in the editor, the zone starts with this character.
    void assignPlayerToPlacedLockedCamera();

public:
    /// After the character's own components: the rig reads their set-up when it is created, and follows where the
    /// character ended up in each pass.
    int executionOrder() const override { return 5; }

protected:
    void onCreate() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onPhysicsStep() override;
    void onDisable() override;
};

}  // namespace Velmora
