/*
 * Holds the settings, flags and working values that carry one character from input to motion, and
 * the small operations by which other areas steer it. Input axes become a movement vector, the
 * vector becomes a turn and a forward amount, and these feed the animator and the body's velocity.
 * Inline setters store a flag or number at once; the effect comes when a later frame, physics,
 * animation or late pass reads it. The scene's values are captured as originals before the first
 * frame, and the restoring setters depend on that capture. Jump, crouch, facing and animator steps
 * share the ground, aiming and camera flags.
 */
#pragma once

#include "engine/Animation/NameId.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Layers.h"
#include "framework/AI/AINavMeshMoveInfo.h"
#include "framework/Framework.h"

namespace engine {
// Names are enough here because the class holds these types through references and hands those
// references on. A source file that calls into one of them needs its full header.
// `playerInputManager` and `engine::Collider` are used below without a declaration here, so they
// come in through the includes above.
class Animator;
class CapsuleCollider;
class PhysicsMaterial;
class Rigidbody;
// A scoped enum without a stated base type has `int` underneath, so it can be declared here
// without its values and still be passed by value to `useJumpPlatform`. A caller needs the full
// definition to name a value. Giving the definition another base type would clash with this line.
enum class ForceMode;
}  // namespace engine

namespace Velmora {

class cameraControllerManager;
class customCharacterControllerBase;
class externalControllerBehavior;
class externalControllerBehaviorManager;
class IKSystem;
class characterStateIconSystem;
class footStepManager;
class gravityObjectManager;
class headBob;
class healthManagement;
class playerActionSystem;
class playerWeaponsManager;

/// Moves one humanoid character, the player or a two-legged NPC that steers it through `Move`, on a rigid body with a
/// capsule and an animator. Each frame it turns input into flags; each physics step it works out the movement vector,
/// tests the ground, jumps, falls and lands, turns the body and feeds the animator, whose root motion (or the speeds
/// worked out here) moves the body. Other areas change it only through its flags and small operations.
class playerController : public engine::Component {
public:
    // `isPlayerMovingOn3dWorld` and `isPlayerMovingOn2_5dWorld` each compare with one of the two
    // values, so exactly one of them is true. A third value would make both return false; callers
    // that treat one as the opposite of the other would need checking first.
    enum class lockedPlayerMovementMode { world3d = 0, world2_5d = 1 };
    // These values are not interchangeable with `headbobState`, although several names agree: by
    // order `Running` is 2 here and 5 there, `Walking` 5 here and 7 there. Convert by name, not by
    // a cast. A jump is one value here, while the head bob splits it into start, end and air.
    enum class footStepState { None, Air_Landing, Running, Run_Crouching, Crouching, Walking, Jumping };
    enum class headbobState {
        None,
        Jump_Start,
        Jump_End,
        Air,
        Run_Crouching,
        Running,
        Crouching,
        Walking,
        Dynamic_Idle,
        Static_Idle
    };

    // References of the character, set in the scene.
    Ref<playerInputManager> playerInput;
    Ref<cameraControllerManager> playerCameraManager;
    Ref<SceneObject> playerCameraGameObject;  ///< The character's camera rig.
    Ref<Transform> playerCameraTransform;  ///< The rig's yaw transform; the rig's own when left unset.
    Ref<Transform> mainCameraTransform;  ///< The camera itself.
    Ref<Transform> playerTransform;  ///< The character's root; its own transform when left unset.
    Ref<engine::Animator> animator;
    Ref<engine::Rigidbody> mainRigidbody;
    // Reached by its own type, which gives access to the capsule's measures, while `mainCollider`
    // refers to the character's capsule as a plain collider and is what `getMainCollider` returns.
    // Whoever exchanges the capsule must set both references, or size changes and collider
    // switches would act on different components.
    Ref<engine::CapsuleCollider> capsule;
    Ref<engine::Collider> mainCollider;  ///< The capsule of the character.
    Ref<headBob> headBobManager;
    Ref<footStepManager> stepManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<healthManagement> healthManager;
    Ref<gravityObjectManager> gravityManager;
    Ref<IKSystem> IKSystemManager;
    Ref<characterStateIconSystem> characterStateIconManager;
    Ref<playerActionSystem> mainPlayerActionSystem;
    Ref<SceneObject> AIElements;  ///< Holds the AI components of the character.
    Ref<Transform> head;  ///< The animator's head bone when left unset.
    Shared<engine::PhysicsMaterial> highFrictionMaterial;  ///< On the capsule while the character stands still.
    Shared<engine::PhysicsMaterial> zeroFrictionMaterial;  ///< While it moves or flies.
    bool showDebugPrint = false;
    bool showGizmo = false;

    // Movement
    float walkSpeed = 1;  ///< Scale of the movement vector in [0, 1]: 1 is the full run of the blend, 0.5 the walk.
    bool increaseWalkSpeedEnabled = false;
    // At its starting value of 1 it equals the starting `walkSpeed`, so an increase changes
    // nothing until one of the two differs. `increaseWalkSpeedEnabled` is the permission; whether
    // the increase is running at the moment is kept in `increaseWalkSpeedActive`, and
    // `previousWalkSpeedValue` keeps a speed beside it.
    float increaseWalkSpeedValue = 1;
    bool holdButtonToKeepIncreasedWalkSpeed = false;
    bool sprintEnabled = true;
    bool canRunThirdPersonActive = true;
    bool runOnCrouchEnabled = true;
    bool useSecondarySprintValues = true;  ///< Swaps the sprint values below in while running.
    float sprintVelocity = 1;
    // Sprint counterparts of `jumpPower`, `airSpeed` and `airControl`. With the starting values a
    // running jump works with 15, 20 and 4 in place of 12, 6 and 2. A change to one of the regular
    // values therefore calls for a look at its sprint partner too, or the two jumps drift apart.
    float sprintJumpPower = 15;
    float sprintAirSpeed = 20;
    float sprintAirControl = 4;
    bool changeCameraFovOnSprint = true;
    bool shakeCameraOnSprintThirdPerson = true;
    std::string sprintThirdPersonCameraShakeName = "Sprint Shake";
    // Off at the start, like the other switches here that go with a callback list, such as those
    // for walking, running, jumping, landing and the air dash. A scene that fills the lists below
    // has to turn the switch on as well.
    bool useEventOnSprint = false;
    CallbackList<> eventOnStartSprint;
    CallbackList<> eventOnStopSprint;
    bool useEventsOnWalk = false;
    CallbackList<> eventOnWalkStart;
    CallbackList<> eventOnWalkEnd;
    bool useEventsOnRun = false;
    CallbackList<> eventOnRunStart;
    CallbackList<> eventOnRunEnd;
    bool canMoveWhileAimFirstPerson = true;
    bool canMoveWhileAimThirdPerson = true;
    bool canMoveWhileFreeFireOnThirdPerson = true;
    bool canMoveWhileAimLockedCamera = true;
    bool regularMovementOnBulletTime = false;  ///< Moves at normal speed in slow motion.
    float moveSpeedMultiplier = 1;  ///< Scale of the root motion's distance.
    float animSpeedMultiplier = 1;  ///< Playback speed of the animator while moving on the ground.
    // With the starting distances the probe reaches 0.5 m ahead and 0.1 m to either side of the
    // middle, a strip 0.2 m wide in all. That is narrower than a capsule of radius 0.5, which is 1
    // m across, so the side distance should be chosen with the character's width in mind.
    bool useObstacleDetectionToAvoidMovement = false;
    float obstacleDetectionToAvoidMovementRaycastDistance = 0.5f;  ///< Metres ahead.
    float obstacleDetectionRaycastDistanceRightAndLeft = 0.1f;  ///< Metres to each side of the middle.
    float obstacleDetectionRaycastHeightOffset = 0;
    engine::LayerMask obstacleDetectionToAvoidMovementLayermask;
    // Changed through `set3dOr2_5dWorldType`. The sideways world turns the character by its own
    // step, `turnIn2_5dWorld`, with separate flags for a turn to the right and to the left.
    lockedPlayerMovementMode lockedPlayerMovement = lockedPlayerMovementMode::world3d;
    // Has no effect by itself: `isTankModeActive` also asks for the locked camera. The setting can
    // therefore stay on while the free camera is in use and counts again once the camera is
    // locked.
    bool useTankControls = false;
    bool useRelativeMovementToLockedCamera = false;
    bool updateFootStepStateActive = true;
    bool updateHeadbobState = false;

    // Movement without the animator (metres a second, or factors of `noAnimatorSpeed`)
    float noAnimatorSpeed = 0;
    // A factor, as the parameter of its setter says. With `noAnimatorSpeed` 4 and a factor of 0.5
    // the character walks at 4 x 0.5 = 2 m/s. Both start at 0, and a zero in either gives no
    // speed, so a character moved without the animator needs both set in the scene.
    float noAnimatorWalkMovementSpeed = 0;
    float noAnimatorRunMovementSpeed = 0;
    float noAnimatorCrouchMovementSpeed = 0;
    float noAnimatorRunCrouchMovementSpeed = 0;
    float noAnimatorStrafeMovementSpeed = 0;
    float noAnimatorWalkBackwardMovementSpeed = 0;
    float noAnimatorRunBackwardMovementSpeed = 0;
    float noAnimatorCrouchBackwardMovementSpeed = 0;
    float noAnimatorRunCrouchBackwardMovementSpeed = 0;
    float noAnimatorStrafeBackwardMovementSpeed = 0;
    bool noAnimatorCanRun = false;
    bool noAnimatorCanRunBackwards = false;
    float noAnimatorAirSpeed = 11;
    // Limits how hard the body is pulled towards its target velocity. With 10, a body at rest that
    // should reach 25 m/s in a straight line goes 10, 20, 25 in three steps. At the starting value
    // of 0 a step may change nothing, so the scene has to give a positive number.
    float maxVelocityChange = 0;  ///< Metres a second that one step may change the velocity by.
    float noAnimatorMovementSpeedMultiplier = 1;

    // Crouch and crouch slide
    float capsuleHeightOnCrouch = 1;  ///< Metres.
    bool canCrouchWhenUsingWeaponsOnThirdPerson = true;
    bool crouchSlidingEnabled = false;
    bool crouchSlidingOnAirEnabled = false;
    bool useCrouchSlidingOnThirdPersonEnabled = false;
    CallbackList<> eventOnCrouchSlidingStart;
    CallbackList<> eventOnCrouchSlidingEnd;
    CallbackList<> eventOnCrouchSlidingThirdPersonStart;
    CallbackList<> eventOnCrouchSlidingThirdPersonEnd;
    float noAnimatorCrouchSlidingSpeed = 0;
    float noAnimatorCrouchSlidingDuration = 0;  ///< Seconds.
    float noAnimatorCrouchSlidingLerpSpeed = 0;
    float noAnimatorCrouchSlidingLerpDelay = 0;
    bool getUpAfterCrouchSlidingEnd = false;
    bool keepCrouchSlidingOnInclinatedSurface = false;
    float minInclinitaonSurfaceAngleToCrouchcSliding = 0;
    float noAnimatorCrouchSlidingOnAirSpeed = 0;
    bool useNoAnimatorCrouchSlidingDurationOnAir = false;
    float noAnimatorCrouchSlidingDurationOnAir = 0;
    // Kept apart from the capsule: `setCharacterRadius` stores this number and leaves the collider
    // as it is, while `setPlayerCapsuleColliderRadius` works on the collider. Code that needs both
    // to agree has to call both.
    float characterRadius = 0;

    // Ground test
    engine::LayerMask layer;  ///< The surfaces that are walked on.
    // The first unit is used up above the root. A value of 1.2 therefore reaches 1.2 - 1 = 0.2
    // below the feet, and a value of 1 or less does not get past the root. The starting 0 finds
    // nothing, so the scene must set it.
    float rayDistance = 0;  ///< Metres from one unit above the root.
    bool useSphereRaycastForGroundDetection = false;
    // Keep it smaller than the capsule's radius. With 0.4 against a capsule of 0.5 the sphere
    // stays 0.1 inside the body's sides, so a wall that the character leans on is not met by a
    // sweep along its middle and is not taken for ground.
    float sphereCastRadius = 0.4f;
    float maxDistanceSphereCast = 0.5f;
    float sphereCastOffset = 0;
    float maxExtraRaycastDistanceToGroundDetection = 0.4f;
    bool useCaspsuleCastForGroundDetection = false;

    // Crouching by itself under a low obstacle ahead
    bool useAutoCrouch = false;
    engine::LayerMask layerToCrouch;
    float raycastDistanceToAutoCrouch = 0;
    Ref<Transform> autoCrouchRayPosition;
    Vec3 secondRaycastOffset;

    // Adherence to ground, slopes and stairs (metres a second; angles in degrees)
    float regularGroundAdherence = 5;
    // The downhill values are larger than the uphill ones, 4 against 2 and 8 against 1 without the
    // animator, because the ground falls away from a body that walks down. At 5 m/s down a slope
    // of 30 degrees the surface drops 5 x tan 30, about 2.9 m/s: a pull of 4 keeps up with that, a
    // pull of 2 would not.
    float slopesGroundAdherenceUp = 2;
    float slopesGroundAdherenceDown = 4;
    float noAnimatorSlopesGroundAdherenceUp = 1;
    float noAnimatorSlopesGroundAdherenceDown = 8;
    float noAnimatorStairsGroundAdherence = 2;
    float maxRayDistanceRange = 0.5f;
    float maxSlopeRayDistance = 0.5f;
    float maxStairsRayDistance = 0.5f;
    bool useMaxWalkSurfaceAngle = false;
    float maxWalkSurfaceAngle = 0;
    bool useMaxDistanceToCheckSurfaceAngle = false;
    float maxDistanceToCheckSurfaceAngle = 0;
    bool useMaxSlopeInclination = true;
    // Together with `minSlopeInclination` this gives a range around level ground, -80 to 80
    // degrees at the start. The minimum is a negative angle, not a small positive one, so keep its
    // sign when the range is narrowed.
    float maxSlopeInclination = 80;
    float minSlopeInclination = -80;
    float stairsMinValue = 0.2f;  ///< Metres: the lowest step that is climbed as a stair.
    // Upper end of the stair range. With 0.2 and 0.25 a step of 0.22 m lies inside and one of 0.3
    // m lies above it, so the window is just 5 cm wide. `setStairsValues` takes both ends and the
    // adherence together; keep the minimum below the maximum, or no height can satisfy both.
    float stairsMaxValue = 0.25f;
    float stairsGroundAdherence = 8;
    bool checkStairsWithInclination = false;
    float minStairInclination = -10;
    float maxStairInclination = 10;
    bool checkForStairAdherenceSystem = false;
    float currentStairAdherenceSystemMinValue = 0;
    float currentStairAdherenceSystemMaxValue = 0;
    float currentStairAdherenceSystemAdherenceValue = 0;

    // Jump
    bool enabledRegularJump = false;
    float jumpPower = 12;  ///< Metres a second upwards.
    float airSpeed = 6;
    float airControl = 2;  ///< Rate a second at which the air velocity follows the input.
    bool enabledDoubleJump = false;
    // Starts at 0, so `enabledDoubleJump` by itself still leaves a limit of no jumps in the air.
    // Raise both for a double jump. `jumpsAmount` is the running count that stands against this
    // limit.
    int maxNumberJumpsInAir = 0;
    bool useNewDoubleJumpPower = false;
    float doubleJumpPower = 10;
    bool removeVerticalSpeedOnDoubleJump = false;
    float readyToJumpTime = 0.25f;  ///< Seconds on the ground before the next jump.
    float readyToDoubleJumpTime = 0.2f;
    bool addJumpForceWhileButtonPressed = false;
    float addJumpForceDuration = 0;
    float jumpForceAmontWhileButtonPressed = 0;
    float minWaitToAddJumpForceAfterButtonPressed = 0;
    bool useJumpForceOnAirJumpEnabled = false;
    bool holdJumpSlowDownFallEnabled = true;
    float slowDownGravityMultiplier = 0;
    bool stopCrouchOnJumpEnabled = false;
    bool getUpIfJumpOnCrouchInThirdPerson = false;
    bool getUpIfJumpOnCrouchInFirstPerson = false;
    bool disableRootMotionTemporalyOnLandThirdPerson = false;
    float waitToDisableRootMotionTemporalyOnLandThirdPerson = 0;  ///< Seconds after landing.
    float durationDisableRootMotionTemporalyOnLandThirdPerson = 0;
    bool useEventOnJump = false;
    CallbackList<> eventOnJump;
    bool useEventOnLandFromJumpInput = false;
    CallbackList<> eventOnLandFromJumpInput;
    bool useEventOnLand = false;
    CallbackList<> eventOnLand;

    // Air dash
    bool airDashEnabled = false;
    float airDashForce = 20;  ///< Metres a second given at once.
    float airDashColdDown = 0.5f;  ///< Seconds between two dashes.
    // A setting of the dash, not the state of gravity. The state is `gravityForcePaused`, which
    // `isGravityForcePaused` returns, and `gravityForcePausedTime` gives the length of the pause
    // in the settings.
    bool pauseGravityForce = false;
    float gravityForcePausedTime = 1;
    bool resetGravityForceOnDash = false;
    // `dashLimit` starts at 0, so turning the limit on without giving a number leaves a limit of
    // no dashes. The dashes made are counted in `currentNumberOfDash`, apart from the time stamp
    // that serves the wait between two dashes.
    bool useDashLimit = false;
    int dashLimit = 0;
    bool changeCameraFovOnDash = false;
    float cameraFovOnDash = 0;
    float cameraFovOnDashSpeed = 0;
    bool useEventsOnAirDash = false;
    CallbackList<> eventOnAirDashThirdPerson;
    CallbackList<> eventOnAirDashFirstPerson;

    // Landing mark
    bool useLandMark = false;
    float maxLandDistance = 0;
    float minDistanceShowLandMark = 0;
    Ref<SceneObject> landMark;
    Ref<Transform> landMark1;  ///< Spins one way while the mark shows.
    Ref<Transform> landMark2;  ///< Spins the other way.
    bool useGravityDirectionLandMark = false;
    Ref<Transform> forwardSurfaceRayPosition;
    float maxDistanceToAdjust = 0;

    // Zero gravity and free floating (metres a second)
    float zeroGravityMovementSpeed = 0;
    float zeroGravityControlSpeed = 0;
    bool pauseCheckOnGroundStateZG = false;
    bool pushPlayerWhenZeroGravityModeIsEnabled = false;
    float pushZeroGravityEnabledAmount = 0;
    bool canMoveVerticallyOnZeroGravity = false;
    bool canMoveVerticallyAndHorizontalZG = false;
    // Scales the floating speed while the increase is on: a `zeroGravityMovementSpeed` of 5
    // becomes 5 x 1.4 = 7 m/s. The factor in force is held in `currentZeroGravitySpeedMultiplier`,
    // which starts at 1, so the normal speed needs no separate case. Free floating has its own
    // pair built the same way.
    float zeroGravitySpeedMultiplier = 1.4f;
    float zeroGravityModeVerticalSpeed = 2;
    bool useMaxAngleToCheckOnGroundStateZGFF = false;
    float maxAngleToChekOnGroundStateZGFF = 0;
    float freeFloatingMovementSpeed = 0;
    float freeFloatingControlSpeed = 0;
    bool pauseCheckOnGroundStateFF = false;
    bool canMoveVerticallyOnFreeFloating = false;
    bool canMoveVerticallyAndHorizontalFF = false;
    float freeFloatingSpeedMultiplier = 1.4f;
    float pushFreeFloatingModeEnabledAmount = 0;
    float freeFloatingModeVerticalSpeed = 2;

    // Gravity and falls
    float gravityMultiplier = 2;
    // Negative because it is measured along the character's up, so it pulls towards the feet
    // whatever way the character stands. A positive number would push it off the surface. Enter a
    // new strength with the minus sign, -20 for a stronger pull, not 20.
    float gravityForce = -9.8f;  ///< Metres a second², along the character's up.
    bool useMaxFallSpeed = false;
    // Read together with its switch, as 0 is the starting value and no useful limit. Another area
    // can bring its own limit through `setUseMaxFallSpeedExternallyActiveState` and
    // `setCustomMaxFallSpeedExternally` without touching this pair, so the scene's limit is still
    // there afterwards.
    float maxFallSpeed = 0;
    bool fallDamageEnabled = false;
    float maxTimeInAirBeforeGettingDamage = 4;  ///< Seconds.
    float fallingDamageMultiplier = 0.2f;
    // The two views have thresholds of their own. At the starting values a landing speed of 12
    // lies above the first-person threshold of 10 and below the third-person one of 15, so the
    // same fall can count in one view and not in the other.
    float minPlayerVelocityToApplyDamageThirdPerson = 15;
    float minPlayerVelocityToApplyDamageFirstPerson = 10;
    bool ignoreShieldOnFallDamage = false;
    int damageTypeIDOnFallDamage = -1;
    bool applyFallDamageEnabled = true;
    bool fallDamageCheckOnHealthPaused = false;
    bool callEventOnFallDamage = false;
    float minTimeOnAirToUseEvent = 0;
    bool callEventOnlyIfPlayerAlive = false;
    CallbackList<> eventOnFallDamage;
    bool activateRagdollOnFallState = false;
    float minWaitTimeToActivateRagdollOnFall = 0;
    float minSpeedToActivateRagdollOnFall = 0;
    float pushRagdollMultiplierOnFall = 0;
    CallbackList<Vec3> eventToActivateRagdollOnFall;

    // Facing and turning (degrees a second unless said)
    float stationaryTurnSpeed = 180;
    // As degrees a second, a half turn takes 180 / 200 = 0.9 s on the move and 180 / 180 = 1 s
    // from standing. The standing speed has a setter and a captured original, this one has
    // neither, so a temporary change to it must be undone by whoever made it.
    float movingTurnSpeed = 200;
    bool useTurnSpeedOnAim = true;
    float autoTurnSpeed = 2;
    float aimTurnSpeed = 10;
    // The band keeps the character from correcting without end for tiny differences: at 4 degrees
    // off it counts as facing the camera direction, at 6 it does not. A value near 0 would make
    // the test hard to satisfy while the camera moves.
    float thresholdAngleDifference = 5;  ///< Degrees within which the camera direction counts as reached.
    bool ignorePlayerExtraRotationOnAirEnabled = false;
    bool lookAlwaysInCameraDirection = false;
    bool lookInCameraDirectionIfLookingAtTarget = false;
    bool lookOnlyIfMoving = false;
    bool lookInCameraDirectionOnCrouchState = false;
    bool ignoreStrafeStateOnAirEnabled = true;
    bool rotateDirectlyTowardCameraOnStrafe = false;
    bool deactivateRootMotionOnStrafeActiveOnLockedView = false;
    bool useMoveInpuptMagnitedeToForwardAmount = false;
    float tankModeRotationSpeed = 0;
    float zeroGravityLookCameraSpeed = 0;
    bool crouchVerticalInput2_5dEnabled = false;
    bool disableLookAlwaysInCameraDirectionIfIncreaseWalkSpeedActive = false;
    bool disableStrafeModeExternallyIfIncreaseWalkSpeedActive = false;
    bool checkQuickMovementTurn180DegreesOnRun = false;
    float minDelayToActivateQuickMovementTurn180OnRun = 2;  ///< Seconds of held input before a quick turn.
    // The quick turn has one duration for walking, one for running and one for sprinting, because
    // it has to last as long as the turn is played. The working copy is
    // `quickTurnMovementDuration`, timed from `lastTimeQuickTurnActive`, so a change of gait
    // halfway need not change a turn in progress.
    float quickTurnMovementDurationWalking = 1;
    float quickTurnMovementDurationRunning = 0.8f;
    float quickTurnMovementDurationSprinting = 2.1f;
    float quickTurnMovementRotationSpeed = 2;

    // Animator parameters, hashed once when created
    int baseLayerIndex = 0;
    // The strings must match the animator's parameters letter for letter, spaces included:
    // "OnGround" is one word, "Movement Speed" is two. As they are hashed once, a name changed
    // later has no effect on the stored ID. A new parameter needs a name here, an ID among the
    // private fields, and a line in `initilizeAnimatorIDValues` that connects them.
    std::string forwardAnimatorName = "Forward";
    std::string turnAnimatorName = "Turn";
    std::string horizontalAnimatorName = "Horizontal";
    std::string verticalAnimatorName = "Vertical";
    std::string horizontalStrafeAnimatorName = "Horizontal Strafe";
    std::string verticalStrafeAnimatorName = "Vertical Strafe";
    std::string onGroundAnimatorName = "OnGround";
    std::string crouchAnimatorName = "Crouch";
    std::string movingAnimatorName = "Moving";
    std::string jumpAnimatorName = "Jump";
    std::string jumpLegAnimatorName = "JumpLeg";
    std::string strafeModeActiveAnimatorName = "Strafe Mode Active";
    std::string movementInputActiveAnimatorName = "Movement Input Active";
    std::string movementRelativeToCameraAnimatorName = "Movement Relative To Camera";
    std::string movementIDAnimatorName = "Movement ID";
    std::string playerModeIDAnimatorName = "Player Mode ID";
    std::string movementSpeedAnimatorName = "Movement Speed";
    std::string lastTimeInputPressedAnimatorName = "Last Time Input Pressed";
    std::string carryingWeaponAnimatorName = "Carrying Weapon";
    std::string aimingModeActiveAnimatorName = "Aiming Mode Active";
    std::string playerStatusIDAnimatorName = "Player Status ID";
    std::string idleIDAnimatorName = "Idle ID";
    std::string strafeIDAnimatorName = "Strafe ID";
    std::string crouchIDAnimatorName = "Crouch ID";
    std::string airIDAnimatorName = "Air ID";
    std::string airSpeedAnimatorName = "Air Speed";
    std::string quickTurnRightDirectionName = "Quick Turn Right Direction";
    std::string quickTurnLeftDirectionName = "Quick Turn Left Direction";
    std::string quickTurnDirectionIDSpeedName = "Quick Turn Direction ID";
    std::string shieldActiveAnimatorName = "Shield Active";
    std::string inputAmountName = "Input Amount";
    std::string useStrafeLandingName = "Use Strafe Landing";
    std::string weaponIDAnimatorName = "Weapon ID";

    // Animator damping (seconds) and root motion
    float animatorForwardInputLerpSpeed = 0.1f;
    // Despite the word speed in the names, these are times in seconds, so a larger number makes
    // the animator follow more slowly. The strafe inputs at 0.3 take about ten times as long to
    // settle as the plain inputs at 0.03.
    float animatorTurnInputLerpSpeed = 0.1f;
    float inputHorizontalLerpSpeed = 0.03f;
    float inputVerticalLerpSpeed = 0.03f;
    float inputStrafeHorizontalLerpSpeed = 0.3f;
    float inputStrafeVerticalLerpSpeed = 0.3f;
    float inputTankControlsHorizontalLerpSpeed = 0.3f;
    float inputTankControlsVerticalLerpSpeed = 0.3f;
    float inputTankControlsHorizontalStrafeLerpSpeed = 0.06f;
    float inputTankControlsVerticalStrafeLerpSpeed = 0.06f;
    float minTimeToSetIdleOnStrafe = 0.5f;
    float defaultStrafeWalkSpeed = 1;
    float defaultStrafeRunSpeed = 2;
    float strafeLerpSpeed = 0.1f;
    float playerStatusIDLerpSpeed = 0.1f;
    float runCycleLegOffset = 0.2f;
    bool useRootMotionActive = true;
    float noRootLerpSpeed = 0;  ///< Rate a second at which the speed without root motion follows its target.
    // This speed and the five below start at 0, so turning `useRootMotionActive` off without
    // giving them values leaves the character with no speed to move by. `setNoRootMotionValues`
    // replaces the six in one call, and `setOriginalNoRootMotionValues` has a captured copy of
    // each to return to.
    float noRootWalkMovementSpeed = 0;
    float noRootRunMovementSpeed = 0;
    float noRootSprintMovementSpeed = 0;
    float noRootCrouchMovementSpeed = 0;
    float noRootWalkStrafeMovementSpeed = 0;
    float noRootRunStrafeMovementSpeed = 0;
    bool updateUseStrafeLandingEnabled = false;
    int playerStatusID = 0;
    int currentIdleID = 0;
    int currentStrafeID = 0;
    int currentCrouchID = 0;
    int currentAirID = 0;
    int regularAirID = 0;
    // This is the number that `setOriginalAirIDValue` puts into `currentAirID`. It starts at -1,
    // while `currentAirID` itself starts at 0, so a restored character can hold a different ID
    // from a new one.
    int regularAirboneID = -1;
    // A whole number set by `setCurrentAirSpeedValue`. It is not the speed in the air: that is
    // `airSpeed`, in metres a second, with `setAirSpeedValue` as its setter. Mixing the two
    // setters compiles, since an `int` and a `float` convert to each other.
    int currentAirSpeed = 1;
    int currentShieldActive = 0;
    int currentWeaponID = 0;
    int currentUseStrafeLanding = 0;

    // State flags that other areas set
    bool canMove = true;
    bool canMoveAI = true;
    // Separate from `canMove`, so that lifting a pause of the input does not give movement back to
    // a character that another area has disabled. Each flag has to be released by whoever set it.
    bool moveIputPaused = false;
    bool playerActionsInputEnabled = true;
    bool usedByAI = false;
    bool characterControlOverrideActive = false;
    bool playerNavMeshEnabled = false;
    bool lookInCameraDirection = false;
    bool AIStrafeModeActive = false;
    bool AIEnableInputMovementOnStrafe = false;
    bool actionActive = false;
    bool actionActiveWithMovement = false;
    bool actionCanHappenOnAir = false;
    bool allowDownVelocityDuringAction = false;
    bool aimingInThirdPerson = false;
    bool aimingInFirstPerson = false;
    bool usingFreeFireMode = false;
    bool checkToKeepWeaponAfterAimingWeaponFromShooting = false;
    float lastTimeCheckToKeepWeapon = 0;
    bool ignoreLookInCameraDirectionOnFreeFireActive = false;
    bool lookInCameraDirectionOnFreeFire = false;
    bool aimingPowers = false;
    bool usingPowers = false;
    float lastTimeFiring = 0;
    bool usingAbilityActive = false;
    bool playerUsingMeleeWeapons = false;
    bool playerMeleeWeaponThrown = false;
    bool usingCloseCombatActive = false;
    bool closeCombatAttackInProcess = false;
    bool firstPersonActive = false;
    bool lockedCameraActive = false;
    bool playerCanMoveOnAimInTankMode = false;
    bool tankModeCurrentlyEnabled = false;
    bool checkCameraDirectionFromLockedToFree = false;
    // Set through `setDrivingState`, which takes the flag, the vehicle, its name and its camera
    // transform together. The getters below return these fields one by one, so writing `driving`
    // alone would let them describe a vehicle that does not fit the flag.
    bool driving = false;
    bool drivingRemotely = false;
    bool overridingElement = false;
    Ref<SceneObject> currentVehicle;
    Ref<SceneObject> currentTemporaVehicle;  ///< The vehicle of a running enter or exit animation.
    std::string currentVehicleName;
    Ref<Transform> currentVehicleCameraControllerTransform;
    bool canDrive = true;
    bool canGetOnVehicles = true;
    bool usingDevice = false;
    bool usingSubMenu = false;
    bool playerMenuActive = false;
    bool gamePaused = false;
    bool jetPackEquiped = false;
    bool usingJetpack = false;
    bool flyModeActive = false;
    bool swimModeActive = false;
    bool enableExternalForceOnSwimMode = false;
    bool enableExternalForceOnFlyMode = false;
    bool gravityPowerActive = false;
    bool choosingGravityDirection = false;
    bool zeroGravityModeOn = false;
    bool freeFloatingModeOn = false;
    bool isDead = false;
    float lastTimeResurrect = 0;
    bool canRagdollMove = true;
    bool ragdollCurrentlyActive = false;
    bool visibleToAI = true;
    bool stealthModeActive = false;
    bool movingInsideVehicle = false;
    Vec3 externalForceInsideVehicle;
    bool headTrackCanBeUsed = true;
    bool usingGenericModelActive = false;
    int pauseCharacterPriority = 0;
    bool customCharacterControllerActive = false;
    Ref<customCharacterControllerBase> currentCustomCharacterControllerBase;
    // Change it through `setCrouchState` or `crouch`, not by hand. A direct write leaves the
    // capsule as it was, and it also makes a later `setCrouchState` with the same value do
    // nothing, because that method compares with this flag before it acts.
    bool crouching = false;
    bool overrideAnimationSpeedActive = false;
    bool applyRootMotionAlwaysActive = false;
    bool addExtraRotationPaused = false;
    bool ignoreCameraDirectionOnStrafeMovement = false;
    // The target of `setNormalVelocity`, which undoes `setReducedVelocity`. Unlike the private
    // originals at the end of the class it is open to other areas, and a write to it changes what
    // counts as the normal speed from then on.
    float originalAnimationSpeed = 1;  ///< The character's own animation speed, captured before the first frame.
    bool crouchingOnAir = false;
    bool crouchInputPaused = false;
    bool crouchSlidingActive = false;
    bool crouchSlidingOnAirActive = false;
    bool slidindOnThirdPersonActive = false;
    float lastTimeCrouchSlidingActive = 0;
    engine::Ray crouchRay;  ///< The last stand-up test.
    // Permission for sphere mode. It has to be set before `enableOrDisableSphereMode` can change
    // anything, and it must still be set when the mode is switched off again.
    bool canUseSphereMode = false;
    bool sphereModeActive = false;
    bool ignoreExternalActionsActiveState = false;
    bool pauseCameraShakeFromGravityActive = false;
    bool movingOnPlatformActive = false;
    bool playerSetAsChildOfParent = false;
    Ref<Transform> currentTemporalPlayerParent;
    // The reference behind `setTemporalVehicle` and `getTemporalVehicle`. `currentTemporaVehicle`
    // above is a different field with nearly the same name, and neither setter nor getter touches
    // it.
    Ref<SceneObject> temporalVehicle;
    bool actionToGetOnVehicleActive = false;
    bool actionToGetOffFromVehicleActive = false;
    bool usingAnimatorInFirstMode = false;  ///< The animator stays on in first person.
    bool headScaleChanged = false;
    Ref<SceneObject> characterMeshObject;
    List<Ref<SceneObject>> extraCharacterMeshObject;
    bool checkCharacterMeshIfGeneratedOnStart = false;
    Ref<SceneObject> objectToCheckCharacterIfGeneratedOnStart;
    bool usingExternalCharacterMeshList = false;
    // Replaced as a whole by `setExternalCharacterMeshList`. The list has no effect on
    // `usingExternalCharacterMeshList`, which is a flag of its own, so a caller sets both.
    List<Ref<SceneObject>> externalCharacterMeshList;
    bool useEventsOnEnableDisableCharacterMeshes = false;
    CallbackList<> eventOnEnableCharacterMeshes;
    CallbackList<> eventOnDisableCharacterMeshes;
    CallbackList<bool> characterMeshesListToDisableOnEvent;
    float gizmoRadius = 0.1f;
    Color gizmoColor = Color::white;
    int playerID = 0;  ///< The player number that input reads: the number of its pad, 0 for keyboard only.

    // Take-over behaviours
    Ref<externalControllerBehaviorManager> mainExternalControllerBehaviorManager;
    // The behaviour in charge, kept with an active flag and a name. The three have separate
    // getters, so they must change together; go through `setExternalControllerBehavior` rather
    // than write this reference, or the flag and the name would go on describing the previous
    // behaviour.
    Ref<externalControllerBehavior> currentExternalControllerBehavior;
    bool externalControllBehaviorActive = false;
    std::string currentExternalControllerBehaviorName;
    bool externalControlBehaviorForAirTypeActive = false;
    bool wallRunningActive = false;
    bool useExternalControllerBehaviorPaused = false;  ///< Behaviours neither start nor stop while it is set.
    bool wallRunnigEnabled = false;
    Ref<externalControllerBehavior> wallRunningExternalControllerBehavior;

    // Values the frame works with, readable by other areas
    bool playerOnGround = false;
    bool isMoving = false;
    bool playerUsingInput = false;
    bool playerIsAiming = false;
    bool running = false;
    bool strafeModeActive = false;
    bool lookInCameraDirectionActive = false;
    bool lookInCameraDirectionOnFreeFireActive = false;
    bool obstacleToAvoidMovementFound = false;
    bool jump = false;
    // The request made by input, apart from `jump`, which is the jump itself.
    // `removeJumpInputState` clears this one alone, so a pending press can be dropped without
    // touching a jump that is already under way.
    bool jumpInput = false;
    int jumpsAmount = 0;
    // A quarter turn to the right is about 1.57 and one to the left about -1.57. Multiply by 57.3
    // before comparing it with the turn speeds and thresholds of this class, which are in degrees.
    float turnAmount = 0;  ///< Radians, positive to the right.
    float forwardAmount = 0;
    float currentFallSpeed = 0;
    // The direction that gravity calls up, not the axis of the body: that is `playerTransformUp`,
    // returned by the private `up()`. The two differ while the character is still turning towards
    // a new gravity, so the choice between them matters on walls and ceilings.
    Vec3 currentNormal = Vec3::up;  ///< The character's gravity up.
    Vec3 hitPoint;
    float hitAngle = 0;
    bool stairsFound = false;
    bool slopeFound = false;

    // The input hooks that an alternative controller feeds from elsewhere
    virtual void setMainAxisValues();
    // A derived controller overrides these hooks to take its axes from somewhere other than the
    // input manager. The axis fields are private, so the override hands its values over through
    // `setAxisValuesFromCode` and `setRawAxisValuesFromCode`.
    virtual void setMainRawAxisValues();
    virtual void setCustomAxisValues(Vec2 newValue);
    virtual void setAIMainAxisValues();
    virtual void setMainAIRawAxisValues();
    virtual void updateOverrideInputValues(Vec2 inputValues, bool state);
    virtual void setNewMainCameraTransform(Ref<Transform> newTransform);
    virtual void setNewPlayerCameraTransform(Ref<Transform> newTransform);

    /// The AI's movement: a world direction (clamped to length 1), jump, facing and strafing.
    void Move(const AINavMeshMoveInfo& inputInfo);

    // Time and input
    float getCurrentDeltaTime();
    float getCurrentScaleTime() const;
    bool canUseInput() const;
    bool isObstacleToAvoidMovementFound() const { return obstacleToAvoidMovementFound; }
    bool isPlayerMoving(float tolerance) const;
    // The size has to be strictly above the tolerance, whatever the sign. With 0.1, an input of
    // -0.3 counts as moving and one of exactly 0.1 does not. A tolerance of 0 accepts everything
    // but a true zero; a negative one would report movement even at rest.
    bool isPlayerMovingHorizontal(float tolerance) const { return std::abs(horizontalInput) > tolerance; }
    bool isPlayerMovingVertical(float tolerance) const { return std::abs(verticalInput) > tolerance; }
    // Looks at the raw axes and has no tolerance, so a raw value of 0.01 already counts as input.
    // `isPlayerMovingHorizontal` and `isPlayerMovingVertical` read other fields and can say false
    // at the same moment; use those where small stick drift must not matter.
    bool isPlayerUsingInput() const { return rawAxisValues.x != 0 || rawAxisValues.y != 0; }
    bool isPlayerUsingHorizontalInput() const { return rawAxisValues.x != 0; }
    bool isPlayerUsingVerticalInput() const { return rawAxisValues.y != 0; }
    Vec2 getAxisValues() const { return axisValues; }
    Vec2 getRawAxisValues() const { return rawAxisValues; }
    float getHorizontalInput() const { return horizontalInput; }
    float getVerticalInput() const { return verticalInput; }
    // Returns `currentMoveInput`, one of several vectors kept here. `moveInput`,
    // `navMeshMoveInput` and `lockedCameraMoveInput` are separate working values, so a change to
    // one of those does not show in this result until the frame's own steps carry it over.
    Vec3 getMoveInputDirection() const { return currentMoveInput; }
    Vec3 getCurrentForwardDirection() const { return currentForwardDirection; }
    Vec3 getCurrentRightDirection() const { return currentRightDirection; }

    // Sprint and walk speed
    void inputStartToRun();
    void inputStopToRun();
    void inputToggleWalkAndRun();
    void inputSetIncreaseMovementSpeedState(bool state);
    void setIncreaseMovementSpeedState(bool state);
    void setWalkSpeedValue(float newValue);
    void forceStopRun();
    void stopRun();
    void activateRun();
    void checkIfStopRun();
    void setRunnningState(bool state);
    void changeSprintFovThirdPerson(bool state);
    // Two switches have to agree. `sprintEnabled` is the character's setting, with a captured
    // original; `sprintCanBeUsed` is a second lock. An area that blocks sprinting for a while can
    // use the lock and release it without having to know whether the setting was on.
    bool isSprintEnabled() const { return sprintEnabled && sprintCanBeUsed; }
    bool playerCanRunNow();
    bool checkIfCanRun();
    bool isPlayerRunning() const { return running; }
    float getRunButtonPressedTimer() const { return runButtonPressedTimer; }
    void setRunInputPausedState(bool state) { runInputPaused = state; }
    void setSprintEnabledState(bool state) { sprintEnabled = state; }
    void setSprintCanBeUsedState(bool state) { sprintCanBeUsed = state; }
    void stopSprint() { stopRun(); }
    void setOriginalSprintEnabledValue();
    // Goes back to the value captured from the scene, while `setWalkByDefaultState` below picks
    // one of two fixed values. With a scene value of 0.8 this gives 0.8, and the other gives 0.5
    // or 1. Both pass through `setWalkSpeedValue`, which keeps a change of speed in one place.
    void setOriginalWalkSpeed() { setWalkSpeedValue(originalWalkSpeedValue); }
    void setWalkByDefaultState(bool state) { setWalkSpeedValue(state ? 0.5f : 1.0f); }
    void setAnimatorGeneralMovementSpeed(float newValue, bool setOriginal);
    void setAnimatorCanRunState(bool state, bool setOriginal);
    void setIncreaseWalkSpeedValue(float newValue);
    void setIncreaseWalkSpeedEnabled(bool state);
    void setOriginalIncreaseWalkSpeedEnabledValue();
    // Says whether the increase is running now. It does not say whether it may be used: that is
    // `increaseWalkSpeedEnabled`, so false here can mean either not allowed or not asked for.
    bool isMovementSpeedIncreased() const { return increaseWalkSpeedActive; }

    // Movement enable and reset
    void changeScriptState(bool state);
    void smoothChangeScriptState(bool state);
    void smoothResetPlayerControllerInput();
    void resetPlayerControllerInput();
    void resetOtherInputFields();
    void enableOrDisablePlayerControllerScript(bool state);
    void setCanMoveState(bool state);
    void setCanMoveAIState(bool state);
    void setMoveInputPausedState(bool state) { moveIputPaused = state; }
    void setPlayerActionsInputEnabledState(bool state) { playerActionsInputEnabled = state; }
    // This pair and the setter above write the same plain flag, with no counting. If two areas
    // disable the input and one of them enables it again, the input is on for both. Overlapping
    // users have to settle between themselves who releases it.
    void enablePlayerActionsInput() { playerActionsInputEnabled = true; }
    void disablePlayerActionsInput() { playerActionsInputEnabled = false; }
    /// Using a device or a sub-menu, or with its menu open.
    bool playerIsBusy() const { return usingDevice || usingSubMenu || playerMenuActive; }
    // Returns one flag and nothing more. A pause of the input, a death, an open menu or the AI's
    // own `canMoveAI` do not show here; a caller that needs those asks `playerIsBusy`,
    // `isPlayerDead` and the others as well.
    bool canPlayerMove() const { return canMove; }
    bool canPlayerRagdollMove() const { return canRagdollMove; }

    // AI and player control
    void setUsedByAIState(bool state);
    void changeControlInputType(bool state);
    void overrideCharacterControlState(bool state);
    void startOverride() { overrideCharacterControlState(true); }
    void stopOverride();
    void setPlayerNavMeshEnabledState(bool state);
    void setAIElementsEnabledState(bool state);
    bool isCharacterUsedByAI() const { return usedByAI; }
    bool isCharacterControlOverrideActive() const { return characterControlOverrideActive; }
    bool isPlayerNavMeshEnabled() const { return playerNavMeshEnabled; }
    // Needs both conditions: the character is visible and is not in stealth mode. With both flags
    // set this returns false, while `isCharacterInVisibleState` below still returns true, since it
    // leaves stealth out. Leaving stealth therefore brings back whatever visibility was set
    // before.
    bool isCharacterVisibleToAI() const { return visibleToAI && !stealthModeActive; }
    bool isCharacterInVisibleState() const { return visibleToAI; }
    bool isCharacterInStealthMode() const { return stealthModeActive; }
    void setVisibleToAIState(bool state) { visibleToAI = state; }
    void setStealthModeActiveState(bool state) { stealthModeActive = state; }
    void setLookInCameraDirectionState(bool state) { lookInCameraDirection = state; }

    // Actions
    void activateCustomAction(const std::string& actionName);
    void stopCustomAction(const std::string& actionName);
    void stopAllActionsOnActionSystem();
    std::string getCurrentActionName();
    bool getCurrentActionCategoryActive();
    void setCurrentCustomActionCategoryID(int newID);
    void setActionActiveState(bool state);
    bool isActionActive() const { return actionActive; }
    void setActionActiveWithMovementState(bool state) { actionActiveWithMovement = state; }
    void setActionCanHappenOnAirState(bool state) { actionCanHappenOnAir = state; }
    void setAllowDownVelocityDuringActionState(bool state) { allowDownVelocityDuringAction = state; }
    // This flag and the one below ask for opposite things once an action ends, yet setting one
    // does not clear the other. Whoever changes the wish from enabling to disabling has to reset
    // the first before setting the second.
    void setEnableChangeScriptStateAfterFinishActionState(bool state) { enableChangeScriptStateAfterAction = state; }
    void setDisableChangeScriptStateAfterFinishActionState(bool state) { disableChangeScriptStateAfterAction = state; }

    // Aiming and weapons
    void enableOrDisableAiminig(bool state);
    void enableOrDisableAimingInThirdPerson(bool state);
    void enableOrDisableAimingInFirstPerson(bool state) { aimingInFirstPerson = state; }
    // Either view is enough. Free fire and aiming with powers are kept in `usingFreeFireMode` and
    // `aimingPowers` and do not count here, so a character that shoots freely can report that it
    // is not aiming.
    bool isPlayerAiming() const { return aimingInThirdPerson || aimingInFirstPerson; }
    bool isPlayerAimingInThirdPerson() const { return aimingInThirdPerson; }
    bool isPlayerAimingInFirstPerson() const { return aimingInFirstPerson; }
    void setUsingFreeFireModeState(bool state) { usingFreeFireMode = state; }
    bool isUsingFreeFireMode() const { return usingFreeFireMode; }
    void setCheckToKeepWeaponAfterAimingWeaponFromShootingState(bool state);
    bool isCheckToKeepWeaponAfterAimingWeaponFromShooting() const {
        return checkToKeepWeaponAfterAimingWeaponFromShooting;
    }
    bool isPlayerUsingWeapons();
    bool isPlayerUsingPowers() const { return usingPowers; }
    bool isPlayerUsingMeleeWeapons() const { return playerUsingMeleeWeapons; }
    bool isPlayerMeleeWeaponThrown() const { return playerMeleeWeaponThrown; }
    void setAimingPowersState(bool state) { aimingPowers = state; }
    void setUsingPowersState(bool state) { usingPowers = state; }
    // Stores the moment of the call, so it belongs right where the shot happens. The field starts
    // at 0, which is a time like others and not a mark for "has not fired yet"; code that measures
    // the time since the last shot has to allow for that.
    void setLastTimeFiring() { lastTimeFiring = engine::Time::now(); }
    float getLastTimeFiring() const { return lastTimeFiring; }
    void setUsingAbilityActiveState(bool state) { usingAbilityActive = state; }
    bool isUsingAbilityActive() const { return usingAbilityActive; }
    void setPlayerUsingMeleeWeaponsState(bool state) { playerUsingMeleeWeapons = state; }
    void setPlayerMeleeWeaponThrownState(bool state) { playerMeleeWeaponThrown = state; }
    void setUsingCloseCombatActiveState(bool state) { usingCloseCombatActive = state; }
    bool isUsingCloseCombatActive() const { return usingCloseCombatActive; }
    void setCloseCombatAttackInProcessState(bool state) { closeCombatAttackInProcess = state; }
    bool iscloseCombatAttackInProcess() const { return closeCombatAttackInProcess; }

    // Camera and view
    void setFirstPersonViewActiveState(bool state);
    bool isPlayerOnFirstPerson() const { return firstPersonActive; }
    bool isLookingInCameraDirection() const;
    // Four truth values in a row: the lock itself, tank controls, movement relative to the camera,
    // and movement while aiming in tank mode. Two of them swapped still compile, so check the
    // order at each call. Tank mode needs the first two to be true together.
    void setLockedCameraState(bool state, bool useTankControlsValue, bool useRelativeMovement,
                              bool playerCanMoveOnAimInTankModeValue);
    bool isLockedCameraStateActive() const { return lockedCameraActive; }
    void set3dOr2_5dWorldType(bool movingOn3dWorld);
    bool isPlayerMovingOn2_5dWorld() const { return lockedPlayerMovement == lockedPlayerMovementMode::world2_5d; }
    bool isPlayerMovingOn3dWorld() const { return lockedPlayerMovement == lockedPlayerMovementMode::world3d; }
    bool isPlayerLookingAtTarget();
    bool istargetToLookLocated();
    Ref<Transform> getCurrentTargetToLook();
    void stopShakeCamera();
    void setPlayerAndCameraParent(Ref<Transform> newParent);

    // Vehicles
    void setDrivingState(bool state, Ref<SceneObject> vehicle, const std::string& vehicleName,
                         Ref<Transform> vehicleCameraTransform);
    bool isPlayerDriving() const { return driving; }
    Ref<SceneObject> getCurrentVehicle() const { return currentVehicle; }
    std::string getCurrentVehicleName() const { return currentVehicleName; }
    bool canCharacterDrive() const { return canDrive; }
    void setCanDriveState(bool state) { canDrive = state; }
    // Restores the captured setting rather than plain true, so a character that could not drive
    // from the start still cannot afterwards. Prefer it to `setCanDriveState(true)` when a
    // temporary ban ends.
    void setOriginalCanDriveState() { canDrive = originalCanDrive; }
    // Independent of `canDrive`: one flag can be false while the other is true, so a character may
    // be let on a vehicle without being allowed to steer it. The two have separate setters and
    // captured originals.
    bool canCharacterGetOnVehicles() const { return canGetOnVehicles; }
    void setCanCharacterGetOnVehiclesState(bool state) { canGetOnVehicles = state; }
    void setOriginalCanCharacterGetOnVehiclesState() { canGetOnVehicles = originalCanCharacterGetOnVehiclesState; }
    void ejectPlayerFromVehicle(float force);
    // The argument's type picks the overload: a truth value sets the flag, a vector below sets the
    // movement. Neither touches the other's field. Clearing the flag leaves the last vector
    // stored, so pass a zero vector too when the movement itself must end.
    void setMovingInsideVehicleState(bool state) { movingInsideVehicle = state; }
    void setMovingInsideVehicleState(Vec3 movement) { externalForceInsideVehicle = movement; }
    bool isMovingInsideVehicle() const { return movingInsideVehicle; }
    bool isDrivingRemotely() const { return drivingRemotely; }
    bool isOverridingElement() const { return overridingElement; }

    // Death, ragdoll, colliders and velocity
    void setPlayerDeadState(bool state);
    bool isPlayerDead() const { return isDead; }
    float getLastTimeResurrect() const { return lastTimeResurrect; }
    void setCanRagdollMoveState(bool state) { canRagdollMove = state; }
    void setRagdollCurrentlyActiveState(bool state) { ragdollCurrentlyActive = state; }
    bool isRagdollCurrentlyActive() const { return ragdollCurrentlyActive; }
    void setMainColliderState(bool state);
    bool isMainColliderEnabled() const;
    Ref<engine::Collider> getMainCollider() const { return mainCollider; }
    void setExtraCharacterVelocity(Vec3 velocity);
    void setPlayerVelocityToZero();
    void setRigidbodyVelocityToZero();
    float getVerticalSpeed() const;
    Ref<engine::Rigidbody> getRigidbody() const { return mainRigidbody; }
    /// Whether the character's damage receiver reports it dead.
    bool checkIfPlayerDeadFromHealthComponent();

    // Movement values
    void setPlayerControllerMovementValues(float newMoveSpeedMultiplier, float newAnimSpeedMultiplier,
                                           float newJumpPower, float newAirSpeed, float newAirControl);
    void resetPlayerControllerMovementValues();
    void setNoAnimatorWalkMovementSpeed(float factor, bool setOriginal);
    void setNoAnimatorRunMovementSpeed(float factor, bool setOriginal);
    void setNoAnimatorGeneralMovementSpeed(float factor, bool setOriginal);
    void setHighFrictionMaterial();
    void setZeroFrictionMaterial();
    // Holds back the choice between the two friction materials, for an area that puts its own
    // material on the capsule. Without the pause the regular choice between standing and moving
    // could replace that material.
    void setPhysicMaterialAssigmentPausedState(bool state) { physicMaterialAssigmentPaused = state; }

    // Crouch and capsule
    void inputCrouch();
    void crouch();
    // Safe to repeat: it acts when the wanted state differs from `crouching`, since `crouch` takes
    // no argument and works as a toggle. Called with true on a character that already crouches, a
    // plain `crouch` would be a request to stand up. Nothing is returned, so read `isCrouching` to
    // learn the result.
    void setCrouchState(bool state) {
        if (state != crouching) crouch();
    }
    void checkIfActivateCrouchState();
    bool playerCanGetUpFromCrouch();
    bool checkWeaponsStateToCrouch();
    bool checkWeaponsState();
    void setCrouchComponentsState(bool state);
    void scaleCapsule(bool state);
    void setPlayerColliderCapsuleScale(float height);
    void setPlayerColliderCapsuleCenter(Vec3 center);
    void setPlayerCapsuleColliderDirection(int axis);
    void setPlayerCapsuleColliderRadius(float radius);
    // Uses the radius captured from the capsule, not `characterRadius`. Like the height below it
    // goes through the regular setter, so whatever that setter keeps in step with the collider
    // stays in step on the way back too.
    void setOriginalPlayerCapsuleColliderRadius() { setPlayerCapsuleColliderRadius(originalRadius); }
    // Gives back the standing height whether or not the character is crouching. With a height of 2
    // and a crouch height of 1, calling it under a 1.5 m ceiling would put the capsule into the
    // ceiling. `setOriginalPlayerColliderCapsuleScaleIfCrouchNotActive` is the form that is named
    // for that case.
    void setOriginalPlayerColliderCapsuleScale() { setPlayerColliderCapsuleScale(originalHeight); }
    void setOriginalPlayerColliderCapsuleScaleIfCrouchNotActive();
    void setPlaceToShootPositionOffset(float offset);
    void stopCrouchSliding();
    void setCrouchSlidingEnabledState(bool state) { crouchSlidingEnabled = state; }
    void setSlidindOnThirdPersonActiveState(bool state) { slidindOnThirdPersonActive = state; }
    void setCrouchInputPausedState(bool state) { crouchInputPaused = state; }
    bool isCrouching() const { return crouching; }
    bool isCanCrouchWhenUsingWeaponsOnThirdPerson() const { return canCrouchWhenUsingWeaponsOnThirdPerson; }
    void setCharacterRadius(float radius) { characterRadius = radius; }
    float getCharacterRadius() const { return characterRadius; }
    // The standing height as captured, not the capsule's present one. A character of height 2 that
    // crouches to 1 still reports 2, which suits a test of whether it would fit when upright but
    // not one of its present top.
    float getCharacterHeight() const { return originalHeight; }

    // Jump, air and gravity
    void inputJump();
    // A jump by code, with false for a jump in the air. It goes to `setJumpActive` directly and
    // does not set `jumpInput`, so the press that input would leave behind is not there to be
    // cleared.
    void activateJump() { setJumpActive(false); }
    void setJumpActive(bool activateJumpOnAir);
    void inputReleaseJumpButton() { releaseJumpButton(); }
    // Ends the hold and not the jump: `jump` and the upward speed stay as they are. A caller that
    // starts a held jump by code has to call this as well, or the button would go on counting as
    // pressed.
    void releaseJumpButton() { jumpButtonHoldActive = false; }
    // Overwrites the count without comparing it with `maxNumberJumpsInAir`. Setting 0 gives the
    // air jumps back in flight, for example after a grab or a wall run; a number at or above the
    // limit uses them up.
    void setJumpsAmountValue(int amount) { jumpsAmount = amount; }
    // One of three separate flags around jumping. This is the ability and starts false,
    // `canJumpActive` is a lock that starts true, and `jumpInputPaused` concerns the button and
    // starts false. An area should lift the one it set, as the others may be held by someone else.
    void enableOrDisableJump(bool state) { enabledRegularJump = state; }
    void setcanJumpActiveState(bool state) { canJumpActive = state; }
    void setJumpInputPausedState(bool state) { jumpInputPaused = state; }
    void enableOrDisableDoubleJump(bool state) { enabledDoubleJump = state; }
    /// Keeps the integer part.
    void setMaxNumberJumpsInAir(float amount) { maxNumberJumpsInAir = static_cast<int>(amount); }
    void setJumpPower(float newValue) { jumpPower = newValue; }
    // Returns to the scene's value once the capture has run. Before that the original still holds
    // this class's own 12, so with a scene value of 18 an early call would lower the jump to 12
    // and not restore it.
    void setOriginalJumpPower() { jumpPower = originalJumpPower; }
    float getLastJumpTime() const { return lastJumpTime; }
    float getLastDoubleJumpTime() const { return lastDoubleJumpTime; }
    // Leaves `jumpsAmount`, `jump` and the hold of the button alone. It suits the moment when
    // another area has used the press for something else, such as leaving a ladder.
    void removeJumpInputState() { jumpInput = false; }
    void setLadderFoundState(bool state);
    bool isLadderFound() const { return ladderFound; }
    void setAirSpeedValue(float newValue) { airSpeed = newValue; }
    void setAirControlValue(float newValue) { airControl = newValue; }
    void setOriginalAirSpeed() { airSpeed = originalAirSpeed; }
    void setOriginalAirControl() { airControl = originalAirControl; }
    // The flag comes first here and in `setGravityForceValue`, while other setters with an
    // original, such as `setNoAnimatorWalkMovementSpeed`, take the number first. Swapped arguments
    // still compile: (-9.8f, true) arrives as true and 1, because a number other than 0 becomes
    // true and true becomes 1.
    void setGravityMultiplierValue(bool setOriginal, float newValue);
    void setGravityMultiplierValueFromExternalFunction(float newValue) { gravityMultiplier = newValue; }
    // Returns the setting, not `currentGravityMultiplier`, which is the working value of the air
    // step. While the fall is being slowed the two can differ, so this is not a measure of the
    // pull at the moment.
    float getGravityMultiplier() const { return gravityMultiplier; }
    void setGravityForceValue(bool setOriginal, float newValue);
    void setOriginalGravityForceValue() { gravityForce = originalGravityForce; }
    float getGravityForce() const { return gravityForce; }
    // Goes with the value below. That value starts at 0, so give it before raising this flag, or
    // the fall would be held to no speed at all. Clearing the flag leaves the number in place for
    // the next use.
    void setUseMaxFallSpeedExternallyActiveState(bool state) { useMaxFallSpeedExternallyActive = state; }
    void setCustomMaxFallSpeedExternally(float newValue) { customMaxFallSpeedExternally = newValue; }
    bool isPlayerOnGround() const { return playerOnGround; }
    // Writes the flag and does nothing else, so no landing or take-off is handled here.
    // `setOnGroundState` is a separate operation. The next ground test can overwrite the value,
    // unless the test is paused.
    void setPlayerOnGroundState(bool state) { playerOnGround = state; }
    void setOnGroundState(bool state);
    void setCheckOnGroungPausedState(bool state) { checkOnGroungPaused = state; }
    void setcheckOnGroundStatePausedState(bool state) { checkOnGroundStatePaused = state; }
    Ref<Transform> getCurrentSurfaceBelowPlayer() const { return currentSurfaceBelowPlayer; }
    void setStairsValues(float stairsMin, float stairsMax, float stairsAdherence);
    bool checkIfPlayerOnGroundWithRaycast();
    void setLastTimeFalling() { lastTimeFalling = engine::Time::now(); }
    float getLastTimeFalling() const { return lastTimeFalling; }
    // This pause, the one for health below and the one for the fall state are three flags, and
    // setting one does not set the others. A safe drop that should have no consequences may need
    // more than one, and each must be released again afterwards.
    void setFallDamageCheckPausedState(bool state) { fallDamageCheckPaused = state; }
    void setFallDamageCheckOnHealthPausedState(bool state) { fallDamageCheckOnHealthPaused = state; }
    void setCheckFallStatePausedState(bool state) { checkFallStatePaused = state; }
    /// An impulse of that many metres a second, whatever the mass.
    void addExternalForce(Vec3 force);
    /// A velocity push applied once at the end of the next physics step; a later request replaces it.
    void externalForce(Vec3 force);
    void setExternalForceOnAir(Vec3 force, float controlRate);
    // Clears the flag and keeps the stored force and its control rate. They have no effect until
    // `setExternalForceOnAir` sets them anew, so nothing has to be zeroed here.
    void disableExternalForceOnAirActive() { externalForceOnAirActive = false; }
    void setPauseAllPlayerDownForces(bool state) { pauseAllPlayerDownForces = state; }
    bool isPauseAllPlayerDownForcesActive() const { return pauseAllPlayerDownForces; }
    // The field begins as `Vec3::up`, a vector of length 1, and stands for a direction. Pass a
    // normalized vector: with a length of 2, a speed measured along it would come out twice as
    // large.
    void setCurrentNormalCharacter(Vec3 normal) { currentNormal = normal; }
    /// The up direction of the gravity that the character stands in: the gravity component's, else its own.
    Vec3 getCurrentNormal();
    Ref<Transform> getGravityCenter();

    void inputStartSlowDownFall();
    void inputStopSlowDownFall();
    void setHoldJumpSlowDownFallEnabledState(bool state) { holdJumpSlowDownFallEnabled = state; }
    // Kept apart from `slowingFallInput`, so an item or area can slow the fall without the button,
    // and letting go of the button does not end it. The one that set it has to clear it.
    void setSlowFallExternallyActiveState(bool state) { slowFallExternallyActive = state; }
    bool isSlowFallExternallyActive() const { return slowFallExternallyActive; }
    void setIgnoreInputOnAirControlActiveState(bool state) { ignoreInputOnAirControlActive = state; }
    void setGravityForcePuase(bool state);
    bool isGravityForcePaused() const { return gravityForcePaused; }
    void inputAirDash();
    void doAirDash();
    void setAirDashEnabledState(bool state) { airDashEnabled = state; }
    void useJumpPlatform(Vec3 direction, engine::ForceMode forceMode);

    void setZeroGravityModeOnState(bool state);
    void setfreeFloatingModeOnState(bool state);
    void setPushPlayerWhenZeroGravityModeIsEnabledState(bool state) { pushPlayerWhenZeroGravityModeIsEnabled = state; }
    void setCheckOnGrundStatePausedFFOrZGState(bool state);
    void setIgnoreSetCheckOnGrundStatePausedFFOrZGStateActive(bool state) {
        ignoreSetCheckOnGrundStatePausedFFOrZGStateActive = state;
    }
    bool isPauseCheckOnGroundStateZGActive() const { return pauseCheckOnGroundStateZG; }
    void inputSetMoveVerticallyState(bool state);
    void inputSetChangeZeroGravityMovementSpeeState(bool state);
    void inputSetChangeFreeFloatingMovementSpeeState(bool state);
    void changeZeroGravityMovementVelocity(bool state);
    void changeFreeFloatingMovementVelocity(bool state);
    /// True switches the regular air animation to the one of other states; false undoes a pending switch.
    void checkOtherStatesOnAirID(bool state);
    void setUseLandMarkState(bool state);
    void updateLandMark();

    // Facing and strafe
    bool hasToLookInCameraDirection();
    bool hasToLookInCameraDirectionOnFreeFire() const;
    void updateStrafeModeActiveState();
    bool isStrafeModeActive() const { return strafeModeActive; }
    void activateStrafeMode();
    void deactivateStrafeMode();
    void activateOrDeactivateStrafeMode(bool state);
    void setLookAlwaysInCameraDirectionState(bool state) { lookAlwaysInCameraDirection = state; }
    void setOriginalLookAlwaysInCameraDirectionState() {
        lookAlwaysInCameraDirection = originalLookAlwaysInCameraDirection;
    }
    bool isLookAlwaysInCameraDirectionActive() const { return lookAlwaysInCameraDirection; }
    void setLookOnlyIfMovingState(bool state) { lookOnlyIfMoving = state; }
    void setIgnoreLookInCameraDirectionValue(bool state) { ignoreLookInCameraDirection = state; }
    void setTurnAmountClampValue(float newValue) { turnAmountClampValue = newValue; }
    void setAddExtraRotationPausedState(bool state) { addExtraRotationPaused = state; }
    void setOverrideTurnAmount(float newValue, bool state);
    void setAutoTurnSpeed(float newValue) { autoTurnSpeed = newValue; }
    void setAimTurnSpeed(float newValue) { aimTurnSpeed = newValue; }
    void setNewStationaryTurnSpeedValue(float newValue) { stationaryTurnSpeed = newValue; }
    void setOriginalStationaryTurnSpeed() { stationaryTurnSpeed = originalStationaryTurnSpeed; }
    // Worked out at each call from the setting and the camera, so it cannot fall behind them. The
    // private `tankModeActive` is a stored copy for the frame and can still hold the previous
    // answer right after the camera changes.
    bool isTankModeActive() const { return useTankControls && lockedCameraActive; }
    void setIgnoreCameraDirectionOnMovementState(bool state);
    void setIgnoreCameraDirectionOnStrafeMovementState(bool state) { ignoreCameraDirectionOnStrafeMovement = state; }
    // Stores the transform whatever the flag says. With false the reference stays but is not meant
    // to count, and passing a null reference along with false lets go of it. Passing true needs a
    // valid transform, as the movement directions are taken from it.
    void overrideMainCameraTransformDirection(Ref<Transform> newTransform, bool state) {
        overrideMainCameraTransform = newTransform;
        overrideMainCameraTransformActive = state;
    }
    void setUseForwardDirectionForCameraDirectionState(bool state) { useForwardDirectionForCameraDirection = state; }
    void setUseRightDirectionForCameraDirectionState(bool state) { useRightDirectionForCameraDirection = state; }
    void setLookInCameraDirectionIfLookingAtTargetState(bool state) { lookInCameraDirectionIfLookingAtTarget = state; }
    void setOriginalLookOnlyIfMovingState() { lookOnlyIfMoving = originalLookOnlyIfMoving; }
    // Clears `currentStrafeModeExternallyActive` with true and with false alike, so a strafe mode
    // remembered under the old setting cannot be brought back under the new one. Because of this
    // the call is not neutral even when the setting does not change.
    void setDisableStrafeModeExternallyIfIncreaseWalkSpeedActiveState(bool state) {
        disableStrafeModeExternallyIfIncreaseWalkSpeedActive = state;
        currentStrafeModeExternallyActive = false;
    }
    void setIgnoreLookInCameraDirectionOnFreeFireActiveState(bool state) {
        ignoreLookInCameraDirectionOnFreeFireActive = state;
    }
    void setIgnoreStrafeModeInputCheckActiveState(bool state) { ignoreStrafeModeInputCheckActive = state; }
    void setRotateInCameraDirectionOnAirOnExternalActionActiveState(bool state) {
        rotateInCameraDirectionOnAirOnExternalActionActive = state;
    }
    void setPausePlayerRotateToCameraDirectionOnFirstPersonActiveState(bool state) {
        pausePlayerRotateToCameraDirectionOnFirstPersonActive = state;
    }
    void setCharacterRotatingToSurfaceState(bool state) { characterRotatingToSurface = state; }
    bool isPlayerRotatingToSurface() const { return characterRotatingToSurface; }
    void setHeadbodStatesPausedState(bool state) { setHeadbodStatesPaused = state; }
    /// Turns the character in place until it faces along `direction`, as an action with movement.
    void rotateCharacterTowardDirection(Ref<Transform> direction, float minRotationAngle, float minRotationAmount,
                                        float maxRotationAmount);
    void stopRotateCharacterTowardDirectionCoroutine();
    void updatecheckQuickMovementTurn180DegreesOnRun(Vec3 localMovement);

    // Animator
    void setPlayerStatusIDValue(int newValue) { playerStatusID = newValue; }
    void resetPlayerStatusID() { playerStatusID = 0; }
    int getPlayerStatusID() const { return playerStatusID; }
    void setCurrentIdleIDValue(int newValue) { currentIdleID = newValue; }
    void setCurrentStrafeIDValue(int newValue) { currentStrafeID = newValue; }
    void setCurrentCrouchIDValue(int newValue) { currentCrouchID = newValue; }
    void setCurrentAirIDValue(int newValue) { currentAirID = newValue; }
    void setOriginalAirIDValue() { currentAirID = regularAirboneID; }
    // Changes the remembered value and not the animator. The regular write is skipped while the
    // new value equals the remembered one, so storing the opposite makes the next write go
    // through, and storing the same value holds it back.
    void setPreviousValueOnGroundAnimatorStateValue(bool state) { previousOnGroundAnimatorValue = state; }
    void setOnGroundAnimatorIDValue(bool state);
    void setUseRootMotionActiveState(bool state) { useRootMotionActive = state; }
    void setOriginalUseRootMotionActiveState() { useRootMotionActive = originalSetUseRootMotionActiveState; }
    void setApplyRootMotionAlwaysActiveState(bool state) { applyRootMotionAlwaysActive = state; }
    // Writes the same field as `setReducedVelocity` below, so the later call wins and neither
    // remembers what was there. `setNormalVelocity` is the way back, and it goes to the captured
    // speed, not to the value before the last change.
    void setAnimSpeedMultiplierValue(float newValue) { animSpeedMultiplier = newValue; }
    float getAnimSpeedMultiplier() const { return animSpeedMultiplier; }
    void setMoveSpeedMultiplierValue(float newValue) { moveSpeedMultiplier = newValue; }
    void setReducedVelocity(float newValue) { animSpeedMultiplier = newValue; }
    void setNormalVelocity() { animSpeedMultiplier = originalAnimationSpeed; }
    void setOverrideAnimationSpeedActiveState(bool state) { overrideAnimationSpeedActive = state; }
    void setAnimatorSpeedUpdatePausedState(bool state) { animatorSpeedUpdatePaused = state; }
    Ref<engine::Animator> getCharacterAnimator() const { return animator; }
    void setTurnAndForwardAnimatorValuesPausedState(bool state) { turnAndForwardAnimatorValuesPaused = state; }
    void setApplyAnimatorVelocityWithoutMovingState(bool state) { applyAnimatorVelocityWithoutMoving = state; }
    void updatePlayerStatusIDOnAnimator();
    void updateIdleIDOnAnimator();
    void updateStrafeIDOnAnimator();
    void updateAirIDOnAnimator();
    void updateAirIDAnimatorID() { updateAirIDOnAnimator(); }
    void updateWeaponID();
    void setCurrentWeaponID(int newValue) { currentWeaponID = newValue; }
    void setCurrentAirSpeedValue(int newValue) { currentAirSpeed = newValue; }
    void setCurrentShieldActiveValue(int newValue) { currentShieldActive = newValue; }
    int getCurrentIdleID() const { return currentIdleID; }
    int getCurrentStrafeIDValue() const { return currentStrafeID; }
    int getCurrentCrouchIDValue() const { return currentCrouchID; }
    int getCurrentAirID() const { return currentAirID; }
    void overrideOnGroundAnimatorValue(float duration);
    // Ends the override and leaves `onGroundAnimatorValueOnOverride` and `overrideOnGroundByTime`
    // as set. The next override starts with those leftovers, so a caller that depends on them
    // should set them again.
    void disableOverrideOnGroundAnimatorValue() { overrideOnGroundAnimatorActive = false; }
    void setPlayerOnGroundAnimatorStateOnOverrideOnGround(bool state) { onGroundAnimatorValueOnOverride = state; }
    void setPlayerOnGroundAnimatorStateOnOverrideOnGroundWithTime(bool state) { overrideOnGroundByTime = state; }
    void setOnGroundAnimatorIDValueWithoutCheck(bool state);
    void resetAnimatorState();
    void setPauseResetAnimatorStateFOrGroundAnimatorState(bool state) { pauseResetAnimatorStateForGround = state; }
    void setDeactivateRootMotionOnStrafeActiveOnLockedViewState(bool state);
    // Six numbers of the same type in a row: walk, run, sprint, crouch, then the two strafe
    // speeds, in the order of the fields. The compiler cannot notice two that are swapped.
    // `noRootLerpSpeed` is not part of the set and keeps its value.
    void setNoRootMotionValues(float walk, float run, float sprint, float crouch, float walkStrafe, float runStrafe);
    void setOriginalNoRootMotionValues();
    void updateCurrentAnimatorSpeed(float newValue);
    void setNewAnimSpeedMultiplierDuringXTime(float duration);
    void stopSetNewAnimSpeedMultiplierDuringXTime();
    void setRegularAnimSpeedMultiplier();
    bool isAnimSpeedMultiplierChangedDuringXTimeActive() const { return animSpeedMultiplierChangedDuringXTimeActive; }
    void setAnimatorState(bool state);
    void resetAnimator();
    void setAnimatorUnscaledTimeState(bool state);
    void playerCrossFadeInFixedTime(const std::string& stateName);

    // Take-over behaviours
    void setExternalControllerBehavior(Ref<externalControllerBehavior> behavior);
    Ref<externalControllerBehavior> getCurrentExternalControllerBehavior() const {
        return currentExternalControllerBehavior;
    }
    bool isExternalControllBehaviorActive() const { return externalControllBehaviorActive; }
    void setExternalControlBehaviorForAirTypeActiveState(bool state) {
        externalControlBehaviorForAirTypeActive = state;
    }
    bool isExternalControlBehaviorForAirTypeActive() const { return externalControlBehaviorForAirTypeActive; }
    std::string getCurrentExternalControllerBehaviorName() const { return currentExternalControllerBehaviorName; }
    void setUseExternalControllerBehaviorPausedState(bool state) { useExternalControllerBehaviorPaused = state; }
    bool isUseExternalControllerBehaviorPaused() const { return useExternalControllerBehaviorPaused; }
    // Forwarded to the wall-run behaviour, each only while wall running is enabled.
    void setWallRunningActiveState(bool state);
    void setWallRunningEnabledState(bool state);
    void setWallRunningImpulseForce(Vec3 force, bool useCameraDirection);
    void checkIfActivateWallRunningState();
    void updateWallRunningState();
    // Stores the flag in this class. `setWallRunningActiveState` sounds the same but is forwarded
    // to the wall-run behaviour, so the behaviour reports its state here and other areas make
    // their requests there.
    void setWallRunningActiveValue(bool state) { wallRunningActive = state; }
    bool isWallRunningActive() const { return wallRunningActive; }

    // Modes, parents and plain switches
    void equipJetpack(bool state) { jetPackEquiped = state; }
    // Does not look at `jetPackEquiped`, so taking the jetpack off leaves this flag set. Stop its
    // use first, then unequip it.
    void setUsingJetpackState(bool state) { usingJetpack = state; }
    bool isJetpackEquiped() const { return jetPackEquiped; }
    bool isUsingJetpack() const { return usingJetpack; }
    // The permission guards both directions. Once `canUseSphereMode` is false, a request to switch
    // the mode off is ignored as well, so leave the mode before taking the permission away.
    void enableOrDisableSphereMode(bool state) {
        if (canUseSphereMode) sphereModeActive = state;
    }
    bool isSphereModeActive() const { return sphereModeActive; }
    void setEnableExternalForceOnSwimModeState(bool state) { enableExternalForceOnSwimMode = state; }
    void setEnableExternalForceOnFlyModeState(bool state) { enableExternalForceOnFlyMode = state; }
    void setChoosingGravityDirectionState(bool state) { choosingGravityDirection = state; }
    bool isChoosingGravityDirection() const { return choosingGravityDirection; }
    void setIgnoreExternalActionsActiveState(bool state) { ignoreExternalActionsActiveState = state; }
    bool isIgnoreExternalActionsActiveState() const { return ignoreExternalActionsActiveState; }
    void setJumpLegExternallyActiveState(bool state) { jumpLegExternallyActiveState = state; }
    void setPauseCameraShakeFromGravityActiveState(bool state) { pauseCameraShakeFromGravityActive = state; }
    bool isPauseCameraShakeFromGravityActive() const { return pauseCameraShakeFromGravityActive; }
    bool isCustomCharacterControllerActive() const { return customCharacterControllerActive; }
    void setCustomCharacterControllerActiveState(bool state, Ref<customCharacterControllerBase> body);
    void setCanMoveWhileAimLockedCameraValue(bool state) { canMoveWhileAimLockedCamera = state; }
    void setOriginalCanMoveWhileAimLockedCameraValue() {
        canMoveWhileAimLockedCamera = originalCanMoveWhileAimLockedCamera;
    }
    // Returns the object as stored, which may be null when none was found or set. A caller that
    // searches below it for a manager should test it first.
    Ref<SceneObject> getPlayerManagersParentObject() const { return playerManagersParentGameObject; }
    void setMovingOnPlatformActiveState(bool state) { movingOnPlatformActive = state; }
    bool isMovingOnPlatformActive() const { return movingOnPlatformActive; }
    Ref<Transform> getCurrentTemporalPlayerParent() const { return currentTemporalPlayerParent; }
    bool isPlayerSetAsChildOfParent() const { return playerSetAsChildOfParent; }
    void setPlayerSetAsChildOfParentState(bool state) { playerSetAsChildOfParent = state; }
    void setTemporalVehicle(Ref<SceneObject> vehicle) { temporalVehicle = vehicle; }
    Ref<SceneObject> getTemporalVehicle() const { return temporalVehicle; }
    Ref<Transform> getCurrentVehicleCameraControllerTransform() const {
        return currentVehicleCameraControllerTransform;
    }
    void setActionToGetOnVehicleActiveState(bool state) { actionToGetOnVehicleActive = state; }
    bool isActionToGetOnVehicleActive() const { return actionToGetOnVehicleActive; }
    void setActionToGetOffFromVehicleActiveState(bool state) { actionToGetOffFromVehicleActive = state; }
    bool isActionToGetOffFromVehicleActive() const { return actionToGetOffFromVehicleActive; }
    void setDrivingRemotelyState(bool state) { drivingRemotely = state; }
    void setOverridingElementState(bool state) { overridingElement = state; }
    void setMainColliderTriggerState(bool state);
    void reactivateColliderIfPossible();
    // Writes the working copy and leaves the rigid body as it is; `getCurrentVelocity` returns the
    // same copy. To stop the body itself use `setPlayerVelocityToZero` or
    // `setRigidbodyVelocityToZero`, and to read its true speed go through `getRigidbody`.
    void setCurrentVelocityValue(Vec3 newValue) { currentVelocity = newValue; }
    Vec3 getCurrentVelocity() const { return currentVelocity; }
    void setVelocityChangeValue(Vec3 newValue) { velocityChange = newValue; }
    void setNoAnimatorCrouchMovementSpeed(float factor, bool setOriginal);
    void setNoAnimatorStrafeMovementSpeed(float factor, bool setOriginal);
    void setNoAnimatorWalkBackwardMovementSpeed(float factor, bool setOriginal);
    void setNoAnimatorRunBackwardMovementSpeed(float factor, bool setOriginal);
    void setNoAnimatorCrouchBackwardMovementSpeed(float factor, bool setOriginal);
    void setNoAnimatorStrafeBackwardMovementSpeed(float factor, bool setOriginal);
    // Shows the convention of the setters with a second flag: with `setOriginal` true the first
    // argument is ignored. The call (false, true) on a character that could run at the start
    // therefore gives true, not false.
    void setNoAnimatorCanRunState(bool state, bool setOriginal) {
        noAnimatorCanRun = setOriginal ? originalNoAnimCanRun : state;
    }
    void setNoAnimatorSpeedValue(float newValue) { noAnimatorSpeed = newValue; }
    // Scales the movement without the animator as a whole, so one call slows walking, running and
    // the rest without changing their proportions. It replaces the previous value rather than
    // multiplying it: two calls with 0.5 give 0.5, not 0.25.
    void setNoAnimatorMovementSpeedMultiplierValue(float newValue) { noAnimatorMovementSpeedMultiplier = newValue; }
    void setOriginalNoAnimatorMovementSpeedMultiplierValue() {
        noAnimatorMovementSpeedMultiplier = originalNoAnimatorMovementSpeedMultiplier;
    }
    /// Switches the animator off in first person unless it stays on there; the footsteps follow.
    void checkAnimatorIsEnabled(bool firstPerson);
    Ref<cameraControllerManager> getPlayerCameraManager() const { return playerCameraManager; }
    Ref<SceneObject> getPlayerCameraObject() const { return playerCameraGameObject; }
    Ref<Transform> getRightHandTransform();
    Ref<Transform> getLeftHandTransform();
    Ref<Transform> getCharacterHumanBone(int boneID);
    void changeHeadScale(bool state);
    bool isHeadScaleChanged() const { return headScaleChanged; }
    void setCharacterMeshObjectState(bool state);
    // Both showing and hiding are dropped in first person, where the body's visibility belongs to
    // that view. The request is not kept for later, so a change that must survive the return to
    // third person has to be made again there.
    void setCharacterMeshObjectStateOnlyIfThirdPersonActive(bool state) {
        if (!firstPersonActive) setCharacterMeshObjectState(state);
    }
    // Runs the callbacks at once with the given value and stores nothing. Repeating a call repeats
    // the callbacks, and a subscriber added later does not hear of earlier calls.
    void setCharacterMeshesListToDisableOnEventState(bool state) { characterMeshesListToDisableOnEvent(state); }
    void setCharacterMeshObject(Ref<SceneObject> newObject) { characterMeshObject = newObject; }
    Ref<SceneObject> getCharacterMeshObject() const { return characterMeshObject; }
    void setUsingExternalCharacterMeshListState(bool state) { usingExternalCharacterMeshList = state; }
    // Takes its own copy of the list and moves it into the field, so later changes to the caller's
    // list do not reach the character. The new list replaces the old one, and an empty one clears
    // it.
    void setExternalCharacterMeshList(List<Ref<SceneObject>> newList) {
        externalCharacterMeshList = std::move(newList);
    }
    void destroyCharacterAtOnce();
    void setCharacterStateIcon(const std::string& stateName);
    void disableCharacterStateIcon();
    void setIKBodyPausedState(bool state);
    void enableOrDisableIKSystemManagerState(bool state);
    void setWalkBydefaultFromEditor();
    void setRunAndWalkToggleBydefaultFromEditor();
    void setStrafeModeFromEditor(bool state);

    // Others
    Ref<playerInputManager> getPlayerInput() const { return playerInput; }
    void setPlayerID(int newID) { playerID = newID; }
    int getPlayerID() const { return playerID; }
    void setHeadTrackCanBeUsedState(bool state) { headTrackCanBeUsed = state; }
    bool canHeadTrackBeUsed() const { return headTrackCanBeUsed; }
    void setPauseCharacterPriorityValue(int newValue) { pauseCharacterPriority = newValue; }
    int getPauseCharacterPriorityValue() const { return pauseCharacterPriority; }
    void setUsingGenericModelActiveState(bool state) { usingGenericModelActive = state; }
    bool isUsingGenericModelActive() const { return usingGenericModelActive; }
    void setUsingDeviceState(bool state);
    bool isUsingDevice() const { return usingDevice; }
    void setUsingSubMenuState(bool state) { usingSubMenu = state; }
    bool isUsingSubMenu() const { return usingSubMenu; }
    void setPlayerMenuActiveState(bool state) { playerMenuActive = state; }
    bool isPlayerMenuActive() const { return playerMenuActive; }
    void setGamePausedState(bool state);
    bool isGamePaused() const { return gamePaused; }
    void setLastTimeMoved() { lastTimeMoved = engine::Time::now(); }
    void resetHeadBodState() { currentHeadbobState = headbobState::None; }
    void setHeadBobPausedState(bool state) { headBobPaused = state; }
    bool isHeadBobPaused() const { return headBobPaused; }
    void setFootStepManagerState(bool state);
    // Makes `isPlayerInPhysicsMode` true even though the animator is in use, which is how a
    // third-person character can move by the worked-out speeds.
    void setUseFirstPersonPhysicsInThirdPersonActiveState(bool state) {
        useFirstPersonPhysicsInThirdPersonActive = state;
    }
    void enableOrDisableFlyingMode(bool state);
    void enableOrDisableSwimMode(bool state);
    void enableOrDisableFlyModeTurbo(bool) {}
    bool isFlyingActive() const { return flyModeActive; }
    bool isSwimModeActive() const { return swimModeActive; }
    bool isGravityPowerActive() const { return gravityPowerActive; }
    void setGravityPowerActiveState(bool state) { gravityPowerActive = state; }
    bool isPlayerOnZeroGravityMode() const { return zeroGravityModeOn; }
    bool isPlayerOnFreeFloatingMode() const { return freeFloatingModeOn; }
    // The two floating modes are separate flags with separate setters. Ask this one where either
    // will do, as in ground tests and animation, and ask the single getters where their speeds
    // differ.
    bool isPlayerOnFFOrZeroGravityModeOn() const { return zeroGravityModeOn || freeFloatingModeOn; }
    bool isUsingAnimator() const { return usingAnimator; }
    // False in just one case: the animator is in use and first-person physics is not asked for in
    // third person. Both without the animator and with the extra flag, the character is driven by
    // velocity changes rather than root motion.
    bool isPlayerInPhysicsMode() const { return !usingAnimator || useFirstPersonPhysicsInThirdPersonActive; }
    /// Zero gravity or free floating at its increased speed; floating body states lean further.
    bool isFloatingMovementSpeedIncreased() const { return movementSpeedIncreased; }

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    void onAnimationMove() override;
    void onLateUpdate() override;
    /// For variants whose movement input is given by code.
    void setAxisValuesFromCode(Vec2 value) { axisValues = value; }
    // Give both forms when input comes from code. `getAxisValues` reads the smooth value, but
    // `isPlayerUsingInput` reads the raw one, so a variant that fills only the first would move
    // while reporting that no input is pressed.
    void setRawAxisValuesFromCode(Vec2 value) { rawAxisValues = value; }

private:
    Routine animSpeedMultiplierDuringXTime();
    // Keeps hold of the timed change of animation speed so that
    // `stopSetNewAnimSpeedMultiplierDuringXTime` can end it early. One handle serves one running
    // change: a second one has to end the first, or the earlier would restore the speed in the
    // middle of the later.
    RoutineHandle animSpeedRoutine;
    // The target and the limits come in by value, since the turn goes on over several frames after
    // the caller has returned. `turnRoutine` below holds the running turn for
    // `stopRotateCharacterTowardDirectionCoroutine`. The target can still disappear during the
    // turn, so it has to be tested as the turn goes on.
    Routine rotateCharacterTowardDirectionRoutine(Ref<Transform> direction, float minRotationAngle,
                                                  float minRotationAmount, float maxRotationAmount);
    RoutineHandle turnRoutine;
    void checkQuickTurn();

    // Frame loop (playerController.cpp)
    void updateFrameFlags();
    void checkWalkAndRunEvents();
    void readAxes();
    void updateAIMovementVector();
    void updatePlayerMovementVector();
    void checkObstacleToAvoidMovement();
    void onGroundPhysicsMovement();
    void onAirPhysicsMovement();
    // The common end of the movement by velocity: it takes the wanted velocity, and the difference
    // from the present one is what reaches the body, held within `maxVelocityChange`. Working with
    // differences lets gravity and outside pushes already on the body survive the step.
    void applyVelocityChange(Vec3 target);
    void setCurrentHeadBobState();
    void setCurrentFootStepsState();
    void sendHeadBobState(headbobState state);
    void captureOriginalValues();
    void applySprintValues(bool state);
    bool isComplete() const;

    // Ground, jump and air (playerControllerGround.cpp)
    void checkOnGround();
    // The answer is the return value, and `hit` is filled for the caller. Read `hit` after a true
    // result; after false its point, normal and surface describe no ground.
    bool findGround(engine::RayHit& hit);
    void searchSlopesAndStairs();
    void holdStillOnSlopes();
    void checkStairAdherenceSystem(Vec3 down);
    void adhereTowards(Vec3 target, float adherence);
    void onGroundVelocity();
    void onAirVelocity();
    /// The sideways speed that takes a character resting on another's head off it, or nothing: one that moves
    /// sideways at that speed or faster, as in a leap over the other, is not resting there.
    Vec3 slideOffCharacterBelow() const;
    void updateHeldJumpForce();
    void updateRootMotionPauseAfterLanding();
    void enterFloatingMode(bool state, bool pauseGroundCheck);
    void floatingAirVelocity();
    bool canSetGroundState = true;
    bool ignoreSetCheckOnGrundStatePausedFFOrZGStateActive = false;
    bool airIDSwitchPending = false;
    bool movementSpeedIncreased = false;
    // Holds the factor in force and starts at 1, so speeds can be multiplied by it without asking
    // whether the increase is on. Leaving the mode has to bring it back to 1, or the next floating
    // phase would begin fast.
    float currentZeroGravitySpeedMultiplier = 1;
    float currentFreeFloatingSpeedMultiplier = 1;
    Vec3 secondaryMoveInput;
    // Compares the present ground state with the one of the step before. False then true is a
    // landing, true then false a take-off, and equal values are neither. The old value may be
    // renewed only after the comparison, or both changes would go unnoticed.
    void checkLandingAndTakeOff();
    void onLanding();
    void onTakeOff();
    void checkFallDamage();
    void checkRagdollOnFall();
    void clampFallSpeed();
    Vec3 up() const { return playerTransformUp; }
    // The part of the velocity along the character's own up, which is why the world's vertical is
    // not used: on a wall with up pointing along x, a fall at 5 m/s shows as -5 here and as 0 in
    // the world's y.
    float localVerticalSpeed() const;

    // Crouch (playerControllerCrouch.cpp)
    void startCrouchSliding();
    float airPhysicsSpeed();
    void updateCrouchSlideSpeed();
    float lerpCrouchSlidingSpeed = 0;
    bool crouchToEndOnLanding = false;
    bool standUpOnLanding = false;

    // Facing (playerControllerFacing.cpp)
    void getMoveInput();
    void lookCameraDirection();
    void addExtraRotation();
    void turnIn2_5dWorld();

    // Animator (playerControllerAnimator.cpp)
    void initilizeAnimatorIDValues();
    void updateAnimator();
    void updateAnimatorSpeed();
    // Skips the animator while the value stays the same and renews `previous` after a write. With
    // `previous` false, a first true is written and remembered, and a second true costs nothing.
    // Each parameter needs a `previous` of its own; sharing one would hide changes of the other.
    void writeBoolOnChange(int id, bool value, bool& previous);
    /// "Movement Speed" times the size of the turn: what a turn takes off the speed without root motion.
    float currentMovementSpeedLoss() const;

    // Input and vectors
    Vec2 axisValues;
    Vec2 rawAxisValues;
    float horizontalInput = 0;
    float verticalInput = 0;
    bool inputCanBeUsed = true;
    bool playeCurrentlyUsingInput = false;
    Vec3 currentForwardDirection;
    Vec3 currentRightDirection;
    // The last directions are kept beside the current ones so that movement still has a direction
    // to go by when the present one cannot serve. They start as zero vectors if nothing was stored
    // yet.
    Vec3 lastForwardDirection;
    Vec3 lastRigthDirection;
    Vec3 moveInput;
    Vec3 currentMoveInput;
    Vec3 navMeshMoveInput;
    Vec3 lockedCameraMoveInput;
    Vec3 currentVelocity;
    Vec3 velocityChange;
    Vec3 noAnimatorCurrentForce;
    float currentVelocityChangeMagnitude = 0;
    float noAnimatorCurrentMovementSpeed = 0;
    Vec3 externalForceValue;
    // Marks that a push is waiting in `externalForceValue`. It has to be cleared together with its
    // use, or the push that should happen once would come back in each physics step.
    bool externalForceActive = false;
    Vec3 externalForceOnAirValue;
    float externalForceOnAirControlValue = 0;
    bool externalForceOnAirActive = false;
    Vec3 playerTransformUp = Vec3::up;
    Vec3 playerTransformForward = Vec3::forward;
    Vec3 playerTransformRight = Vec3::right;
    bool movementInputIgnoredOnAimActive = false;
    bool inputNotPressed = false;
    bool ignoreCameraDirectionOnMovement = false;
    bool useForwardDirectionForCameraDirection = false;
    bool useRightDirectionForCameraDirection = false;
    bool obstacleDetectedAtRight = false;
    bool obstacleDetectedAtLeft = false;
    float currentDeltaTime = 0;
    // Frames and physics steps have different lengths, so each keeps its own. At 60 frames and 50
    // steps a second they are about 0.017 and 0.02 s; using the frame's value in a physics step
    // would make speeds depend on the frame rate.
    float currentUpdateDeltaTime = 0;
    float currentFixedUpdateDeltaTime = 0;

    // Sprint and walk
    bool sprintCanBeUsed = true;
    bool runInputPaused = false;
    float runButtonPressedTimer = 0;
    float lastTimeRun = 0;
    float lastTimeMovingOnRun = 0;
    bool increaseWalkSpeedActive = false;
    bool toggleWalkRunState = false;
    float previousWalkSpeedValue = 1;
    bool useFirstPersonPhysicsInThirdPersonActive = false;
    bool usingAnimator = true;
    bool physicMaterialAssigmentPaused = false;
    // This flag and the next say which material was put on the capsule last, so the same one need
    // not be assigned in each step. Both start false, which means neither is on yet, and one has
    // to be cleared when the other is set.
    bool highFrictionApplied = false;
    bool zeroFrictionApplied = false;

    // Ground, jump and air
    bool previouslyOnGround = false;
    bool onGroundChecked = false;
    bool checkOnGroungPaused = false;
    bool checkOnGroundStatePaused = false;
    bool pauseAllPlayerDownForces = false;
    Vec3 currentPlayerPosition;
    Vec3 rayPos;
    Vec3 mainHitPoint;
    float mainHitAngle = 0;
    float distanceToGround = 0;
    float raycastDistance = 0;
    Ref<Transform> currentSurfaceBelowPlayer;
    bool adhereToGround = false;
    float currentGroundAdherence = 0;
    Vec3 adherenceTarget;
    bool movingOnSlopeUp = false;
    bool movingOnSlopeDown = false;
    bool stairStepDetected = false;
    bool stairInclinationDetected = false;
    float upDistance = 0;
    Vec3 currentAdherenceInput;
    Vec3 stairsMoveInput;
    float currentStairMinValue = 0;
    float currentStairMaxValue = 0;
    float currentStairAdherenceValue = 0;
    bool stairAdherenceSystemDetected = false;
    Ref<Transform> currentDetectedSurface;
    Ref<Transform> currentTargetDetected;
    bool jumpActivatedByInput = false;
    bool doubleJump = false;
    float lastJumpTime = 0;
    float lastDoubleJumpTime = 0;
    bool canJumpActive = true;
    bool jumpInputPaused = false;
    bool jumpButtonHoldActive = false;
    float lastTimeJumpButtonHoldActive = 0;
    bool slowingFall = false;
    bool slowingFallInput = false;
    bool slowFallExternallyActive = false;
    float waitTimeToSlowDown = 0;
    bool ladderFound = false;
    float lastTimeGround = 0;
    float lastTimeAir = 0;
    float lastTimeFalling = 0;
    float currentLastTimeFalling = 0;
    float lastFrameAirVelocity = 0;
    bool checkFallState = false;
    bool checkFallStatePaused = false;
    bool fallDamageCheckPaused = false;
    // The factor the air step works with, able to differ from `gravityMultiplier` while a fall is
    // slowed. The setting stays untouched, so the regular pull can be taken up again from it.
    float currentGravityMultiplier = 2;
    Vec3 extraGravityForce;
    bool gravityForcePaused = false;
    bool useMaxFallSpeedExternallyActive = false;
    float customMaxFallSpeedExternally = 0;
    Vec3 airMove;
    bool ignoreInputOnAirControlActive = false;
    int currentNumberOfDash = 0;
    bool checkingDisableRootMotionTemporaly = false;
    bool rootMotionDisabledTemporaly = false;
    float lastTimeRootMotionDisabledTemporaly = 0;

    // Facing
    bool previousStrafeModeActive = false;
    bool overrideTurnAmountActive = false;
    float overrideTurnAmount = 0;
    float turnAmountClampValue = 1;
    bool ignoreLookInCameraDirection = false;
    bool pausePlayerTransformExtraRotationActive = false;
    bool characterRotatingToSurface = false;
    bool tankModeActive = false;
    bool scrollModeActive = false;
    bool ignoreStrafeModeInputCheckActive = false;
    bool rotateInCameraDirectionOnAirOnExternalActionActive = false;
    bool pausePlayerRotateToCameraDirectionOnFirstPersonActive = false;
    bool rotatingPlayerIn2_5dToRight = false;
    bool rotatingPlayerIn2_5dToRLeft = false;
    bool movingVertically = false;
    bool currentStrafeModeExternallyActive = false;
    bool overrideMainCameraTransformActive = false;
    Ref<Transform> overrideMainCameraTransform;
    Ref<Transform> currentLockedCameraTransform;
    bool setHeadbodStatesPaused = false;
    float currentWalkSpeedOnLockedCamera = 1;
    Vec3 lockedMove;

    // Animator
    int forwardAnimatorID = 0;
    // The IDs are 0 until `initilizeAnimatorIDValues` has hashed the names, and 0 is not the ID of
    // a parameter here. Anything that writes to the animator has to run after that step.
    int turnAnimatorID = 0;
    int horizontalAnimatorID = 0;
    int verticalAnimatorID = 0;
    int horizontalStrafeAnimatorID = 0;
    int verticalStrafeAnimatorID = 0;
    int onGroundAnimatorID = 0;
    int crouchAnimatorID = 0;
    int movingAnimatorID = 0;
    int jumpAnimatorID = 0;
    int jumpLegAnimatorID = 0;
    int strafeModeActiveAnimatorID = 0;
    int movementInputActiveAnimatorID = 0;
    int movementRelativeToCameraAnimatorID = 0;
    int movementIDAnimatorID = 0;
    int playerModeIDAnimatorID = 0;
    int movementSpeedAnimatorID = 0;
    int lastTimeInputPressedAnimatorID = 0;
    int carryingWeaponAnimatorID = 0;
    int aimingModeActiveAnimatorID = 0;
    int playerStatusIDAnimatorID = 0;
    int idleIDAnimatorID = 0;
    int strafeIDAnimatorID = 0;
    int crouchIDAnimatorID = 0;
    int airIDAnimatorID = 0;
    int airSpeedAnimatorID = 0;
    int quickTurnRightDirectionID = 0;
    int quickTurnLeftDirectionID = 0;
    int quickTurnDirectionIDSpeedID = 0;
    int shieldActiveAnimatorID = 0;
    int inputAmountID = 0;
    int useStrafeLandingID = 0;
    int weaponIDAnimatorID = 0;
    bool previousOnGroundAnimatorValue = false;
    // The remembered values start false, as a fresh animator's truth values usually do. When the
    // animator is reset its parameters change behind these copies, so they have to be brought back
    // in step, or a needed write would be skipped as a repeat.
    bool previousCrouchAnimatorValue = false;
    bool previousMovingAnimatorValue = false;
    bool previousMovementInputActiveValue = false;
    bool previousMovementRelativeToCameraValue = false;
    bool previousLastTimeInputPressedValue = false;
    bool previousCarryingWeaponValue = false;
    bool previousAimingModeActiveValue = false;
    bool currentApplyRootMotionValue = false;
    bool rootMotionCurrentlyActive = false;
    float lastTimeInput = 0;
    float lastTimePlayerUserInput = 0;
    float currentJumpAnimatorValue = 0;
    float currentAnimatorSpeed = 1;
    float previousAnimatorSpeed = 1;
    bool animatorSpeedUpdatePaused = false;
    bool turnAndForwardAnimatorValuesPaused = false;
    bool jumpLegExternallyActiveState = false;
    bool overrideOnGroundAnimatorActive = false;
    bool onGroundAnimatorValueOnOverride = true;
    bool overrideOnGroundByTime = true;
    // A point in time, not a length: an override of 0.5 s begun at 12 s ends at 12.5. It matters
    // while `overrideOnGroundByTime` is set; otherwise the override lasts until
    // `disableOverrideOnGroundAnimatorValue`.
    float overrideOnGroundEndTime = 0;
    bool pauseResetAnimatorStateForGround = false;
    bool animSpeedMultiplierChangedDuringXTimeActive = false;
    float changeAnimSpeedMultiplierDuration = 0;
    float lastTimeMovementInputPressed = 0;
    bool checkingQuickMovementDirectionActive = false;
    bool activateExtraRotationInQuickTurnMovement = false;
    float quickTurnMovementDuration = 0;
    float lastTimeQuickTurnActive = 0;
    bool quickTurnHolding = false;
    float lastTimeDash = 0;
    float lastTimeGravityForcePaused = 0;
    bool unPauseGravityForceActive = false;
    float currentJumpLeg = 0;
    bool applyAnimatorVelocityWithoutMoving = false;
    float lerpNoRootMovementSpeed = 0;
    float currentNoRootMovementSpeed = 0;
    float currentHorizontalValue = 0;
    float currentVerticalValue = 0;
    float currentMovementID = 0;
    float currentPlayerModeID = 0;
    float currentMovementSpeed = 0;
    Vec3 characterVelocity;
    Vec3 currentExtraCharacterVelocity;
    bool addExtraCharacterVelocityActive = false;

    // Others
    float lastTimeMoved = 0;
    float lastTimeActionActive = 0;
    bool headBobPaused = false;
    bool enableChangeScriptStateAfterAction = false;
    bool disableChangeScriptStateAfterAction = false;
    headbobState currentHeadbobState = headbobState::None;
    footStepState currentFootStepState = footStepState::None;
    bool playerActionSystemLocated = false;
    bool weaponsManagerLocated = false;
    bool headBobManagerLocated = false;
    bool warnedIncomplete = false;
    bool characterMeshesChecked = false;
    Ref<SceneObject> playerManagersParentGameObject;
    RoutineHandle resetInputRoutine;
    Routine smoothResetInput();

    // Captured before the first frame
    float originalWalkSpeedValue = 1;
    // From here on the fields are the scene's values as they were before play changed them. They
    // start with the same numbers as the settings they copy, so a restore before the capture gives
    // the class's defaults. A new setting with a restoring setter needs a field here and a line in
    // `captureOriginalValues`.
    float originalGravityMultiplier = 2;
    float originalGravityForce = -9.8f;
    float originalStationaryTurnSpeed = 180;
    float originalHeight = 2;
    float originalRadius = 0.5f;
    // The height in use now, beside `originalHeight`, which stays at the standing value. Both
    // start at 2; on crouching this one heads for `capsuleHeightOnCrouch` while the other remains
    // the way back.
    float currentHeight = 2;
    float originalMoveSpeedMultiplier = 1;
    float originalJumpPower = 12;
    float originalAirSpeed = 6;
    float originalAirControl = 2;
    float originalNoAnimatorAirSpeed = 11;
    float originalNoAnimWalkMovementSpeed = 0;
    float originalNoAnimRunMovementSpeed = 0;
    float originalNoAnimCrouchMovementSpeed = 0;
    float originalNoAnimStrafeMovementSpeed = 0;
    float originalNoAnimWalkBackwardMovementSpeed = 0;
    float originalNoAnimRunBackwardMovementSpeed = 0;
    float originalNoAnimCrouchBackwardMovementSpeed = 0;
    float originalNoAnimStrafeBackwardMovementSpeed = 0;
    bool originalNoAnimCanRun = false;
    bool originalSetUseRootMotionActiveState = true;
    bool originalLookAlwaysInCameraDirection = false;
    bool originalLookOnlyIfMoving = false;
    bool originalSprintEnabledValue = true;
    bool originalIncreaseWalkSpeedEnabledValue = false;
    float originalNoAnimatorMovementSpeedMultiplier = 1;
    bool originalCanDrive = true;
    bool originalCanCharacterGetOnVehiclesState = true;
    bool originalCanMoveWhileAimLockedCamera = true;
    // The six originals that `setOriginalNoRootMotionValues` returns to, one for each speed of
    // `setNoRootMotionValues`. Adding a seventh speed means extending the field, the setter, the
    // capture and this group together.
    float originalNoRootWalkMovementSpeed = 0;
    float originalNoRootRunMovementSpeed = 0;
    float originalNoRootSprintMovementSpeed = 0;
    float originalNoRootCrouchMovementSpeed = 0;
    float originalNoRootWalkStrafeMovementSpeed = 0;
    float originalNoRootRunStrafeMovementSpeed = 0;
};

}  // namespace Velmora
