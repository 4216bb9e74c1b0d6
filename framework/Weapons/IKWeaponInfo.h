#pragma once

#include "engine/Animation/Humanoid.h"
#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"
#include "framework/Weapons/weaponRotationPointInfo.h"

namespace engine {
enum class ForceMode;
}

namespace Velmora {

class BezierSpline;

/// Where a weapon wants an elbow to point while a hand holds it.
struct IKWeaponsPositionElbow {
    std::string Name;
    engine::IkHint elbow = engine::IkHint::RightElbow;
    Ref<Transform> position;  ///< The elbow hint.
    float elbowIKWeight = 0;
    float targetValue = 0;
    Ref<Transform> elbowOriginalPosition;  ///< Parents the hint again when it is reset.
};

/// One hand on a weapon: where it grips, the path it travels while the weapon is drawn or put away, and its weights.
struct IKWeaponsPosition {
    std::string Name;
    Ref<Transform> handTransform;  ///< The character's hand bone.
    engine::IkGoal limb = engine::IkGoal::RightHand;  ///< Left or right hand; the feet are not used here.
    Ref<Transform> position;  ///< Where the hand holds the weapon.
    float HandIKWeight = 0;  ///< The weight now; the IK driver moves it toward `targetValue`.
    float targetValue = 0;
    float handMovementSpeed = 2;  ///< Metres a second along the path.
    Ref<Transform> waypointFollower;  ///< A free transform the hand follows while it is off the weapon.
    List<Ref<Transform>> wayPoints;  ///< In this order when drawing, backwards when putting away.
    bool handInPositionToAim = false;
    Ref<Transform> transformFollowByHand;  ///< `position` while the hand grips, `waypointFollower` otherwise.
    bool usedToDrawWeapon = false;  ///< This hand takes the weapon out of the holster.
    IKWeaponsPositionElbow elbowInfo;
    bool showElbowInfo = false;  ///< Editor only.
    RoutineHandle handMovementCoroutine;  ///< The running path.
    bool handUsedInWeapon = true;  ///< The pass writes this hand's goal, and drawing moves it along its path.
    bool ignoreIKWeight = false;  ///< The weights only ever fade out, never in.
    bool useBezierCurve = false;
    Ref<BezierSpline> spline;
    float bezierDuration = 0.5f;  ///< Seconds.
    float lookDirectionSpeed = 11;
    bool useGrabbingHandID = false;
    int grabbingHandID = 1;
};

/// The poses and the hand of one weapon of a dual pair; movement speeds and the surface, sway, run and jump switches
/// stay with the view's record.
struct dualWeaponInfo {
    // Main poses
    Ref<Transform> aimPosition;
    Ref<Transform> aimRecoilPosition;
    Ref<Transform> walkPosition;
    Ref<Transform> walkRecoilPosition;
    Ref<Transform> keepPosition;
    Ref<Transform> crouchPosition;
    Ref<Transform> crouchRecoilPosition;

    // Surface collision and the other carry poses
    float collisionRayDistance = 0.54f;  ///< Metres.
    Ref<Transform> surfaceCollisionPosition;
    Ref<Transform> surfaceCollisionRayPosition;
    Ref<Transform> lowerWeaponPosition;
    Ref<Transform> runPosition;
    Ref<Transform> jumpStartPosition;
    Ref<Transform> jumpEndPosition;
    Ref<Transform> meleeAttackPosition;
    Ref<Transform> meleeAttackRaycastPosition;

    // First-person hand and attachment editing
    Ref<SceneObject> firstPersonHandMesh;
    Ref<Transform> editAttachmentPosition;
    Ref<Transform> attachmentCameraPosition;

    // Hands free when not aiming
    bool deactivateIKIfNotAiming = false;
    List<Ref<Transform>> deactivateIKDrawPath;
    Ref<Transform> weaponPositionInHandForDeactivateIK;
    bool placeWeaponOnWalkPositionBeforeDeactivateIK = true;

    // Rotation point
    bool useDualRotationPoint = false;
    Ref<Transform> weaponRotationPoint;
    Ref<Transform> weaponRotationPointHolder;

    // Draw path
    bool useBezierCurve = false;
    Ref<BezierSpline> spline;
    float bezierDuration = 0.5f;  ///< Seconds.
    float lookDirectionSpeed = 11;
    List<Ref<Transform>> keepPath;

    // Hand
    List<Shared<IKWeaponsPosition>> handsInfo;  ///< Only the first is used: it holds the weapon.
    bool handsInPosition = false;
    bool useQuickDrawKeepWeapon = false;
    bool placeWeaponOnKeepPositionSideBeforeDraw = false;

    // Reload motion
    bool useReloadMovement = false;
    Ref<BezierSpline> reloadSpline;
    float reloadDuration = 1;  ///< Seconds.
    float reloadLookDirectionSpeed = 11;
};

/// How a fire weapon sits and moves in one camera view: its poses, its handling settings and its hands.
struct IKWeaponInfo {
    // Weapon and main poses
    Ref<SceneObject> weapon;  ///< The weapon object, set when its handling starts.
    Ref<Transform> aimPosition;
    Ref<Transform> walkPosition;
    Ref<Transform> keepPosition;  ///< The holster.
    Ref<Transform> aimRecoilPosition;
    Ref<Transform> walkRecoilPosition;

    // Surface collision
    bool checkSurfaceCollision = false;  ///< Pull the weapon back in front of a wall.
    float collisionRayDistance = 0.54f;  ///< Metres.
    float collisionMovementSpeed = 10;  ///< Inverse seconds of the move.
    Ref<Transform> surfaceCollisionPosition;
    Ref<Transform> surfaceCollisionRayPosition;  ///< The ray starts here, along its forward axis.
    bool hideCursorOnCollision = false;
    Ref<Transform> lowerWeaponPosition;  ///< First person, while the character carries the weapon low.

    // Sway and run
    bool useSwayInfo = true;
    bool useRunPosition = false;
    float runMovementSpeed = 10;  ///< Inverse seconds of the move.
    Ref<Transform> runPosition;
    bool hideCursorOnRun = false;
    bool useRunSwayInfo = false;

    // Jump
    bool useJumpPositions = false;
    Ref<Transform> jumpStartPosition;
    Ref<Transform> jumpEndPosition;
    float jumpStartMovementSpeed = 3;
    float jumpEndtMovementSpeed = 3;
    float resetJumpMovementSped = 3;  ///< Back to the carry pose after landing.
    float delayAtJumpEnd = 0.4f;  ///< Seconds at the landing pose.

    // Reload motion
    bool useReloadMovement = false;
    Ref<BezierSpline> reloadSpline;
    float reloadDuration = 1;  ///< Seconds.
    float reloadLookDirectionSpeed = 11;

    // Run field of view
    bool useNewFovOnRun = false;
    float changeFovSpeed = 0;
    float newFovOnRun = 0;  ///< Degrees.

    // Melee bash
    bool useMeleeAttack = false;
    bool useCustomMeleeAttackLayer = false;
    engine::LayerMask customMeleeAttackLayer;
    bool useCapsuleRaycast = false;
    Ref<Transform> meleeAttackPosition;
    float meleeAttackStartMovementSpeed = 0;
    float meleeAttackEndMovementSpeed = 0;
    float meleeAttackEndDelay = 0;  ///< Seconds.
    Ref<Transform> meleeAttackRaycastPosition;
    float meleeAttackRaycastDistance = 0;
    float meleeAttackCapsuleDistance = 1.5f;
    float meleeAttackRaycastRadius = 0;
    float meleeAttackDamageAmount = 0;
    bool meleeAttackIgnoreShield = false;
    bool useMeleeAttackShakeInfo = false;
    bool applyMeleeAtackForce = false;
    float meleeAttackForceAmount = 0;
    engine::ForceMode meleeAttackForceMode{};  ///< A plain force unless set.
    bool meleeAttackApplyForceToVehicles = false;
    float meleAttackForceToVehicles = 0;
    bool useMeleeAttackSound = false;
    Shared<engine::AudioClip> meleeAttackSurfaceSound;
    Audio::AudioElement meleeAttackSurfaceAudioElement;
    Shared<engine::AudioClip> meleeAttackAirSound;
    Audio::AudioElement meleeAttackAirAudioElement;
    bool useMeleeAttackParticles = false;
    Ref<SceneObject> meleeAttackParticles;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    bool useActionSystemForMeleeAttack = false;
    std::string meleeAttackActionName;
    bool ignoreDamageValueOnLayer = false;
    engine::LayerMask layerToIgnoreDamage;
    bool checkObjectsToUseRemoteEventsOnDamage = false;
    engine::LayerMask layerToUseRemoteEventsOnDamage;
    bool useRemoteEvent = false;
    List<std::string> remoteEventNameList;
    bool useRemoteEventToEnableParryInteraction = false;
    List<std::string> remoteEventToEnableParryInteractionNameList;
    bool showMeleeAttackGizmo = false;  ///< Editor only.

    // Attachment editing
    bool hasAttachments = false;
    Ref<Transform> editAttachmentPosition;
    Ref<Transform> attachmentCameraPosition;
    Ref<SceneObject> leftHandMesh;
    Ref<SceneObject> extraLeftHandMesh;
    Ref<Transform> leftHandEditPosition;
    Ref<Transform> leftHandParent;
    Ref<Transform> extraLeftHandMeshParent;
    float editAttachmentMovementSpeed = 2;
    float editAttachmentHandSpeed = 6;
    bool usingSecondPositionForHand = false;
    Ref<Transform> secondPositionForHand;

    // Sight
    bool useSightPosition = false;
    Ref<Transform> sightPosition;
    Ref<Transform> sightRecoilPosition;

    // Character movement while armed
    bool canRunWhileCarrying = true;
    bool canRunWhileAiming = true;
    bool useNewCarrySpeed = false;
    float newCarrySpeed = 0;
    bool useNewAimSpeed = false;
    float newAimSpeed = 0;

    // Hands free when not aiming
    bool deactivateIKIfNotAiming = false;  ///< Carried in the drawing hand alone unless aimed.
    bool placeWeaponOnWalkPositionBeforeDeactivateIK = true;
    List<Ref<Transform>> deactivateIKDrawPath;
    Ref<Transform> weaponPositionInHandForDeactivateIK;  ///< The weapon's pose under the drawing hand's mount point.

    // Motion speeds
    float drawWeaponMovementSpeed = 2;  ///< Metres a second along the draw path.
    float aimMovementSpeed = 0;  ///< Inverse seconds of the aim move.

    // Recoil
    bool weaponHasRecoil = true;
    float recoilSpeed = 5;
    float endRecoilSpeed = 4;
    bool useExtraRandomRecoil = false;
    bool useExtraRandomRecoilPosition = true;
    Vec3 extraRandomRecoilPosition;
    bool useExtraRandomRecoilRotation = true;
    Vec3 extraRandomRecoilRotation;

    // Draw path
    bool useQuickDrawKeepWeapon = false;  ///< Drawn straight into the hand, without a path.
    bool useBezierCurve = false;
    Ref<BezierSpline> spline;
    float bezierDuration = 0.5f;  ///< Seconds.
    float lookDirectionSpeed = 11;
    List<Ref<Transform>> keepPath;  ///< From the holster to the hands.

    // Hands
    List<Shared<IKWeaponsPosition>> handsInfo;  ///< One for each hand.
    bool handsInPosition = false;  ///< Both hands are at their aim pose.

    // Rotation point
    bool useWeaponRotationPoint = false;
    Ref<Transform> weaponRotationPoint;
    Ref<Transform> weaponRotationPointHolder;
    Ref<Transform> weaponRotationPointHeadLookTarget;
    weaponRotationPointInfo rotationPointInfo;
    Ref<Transform> weaponPivotPoint;

    // Crouch
    bool useCrouchPosition = false;
    Ref<Transform> crouchPosition;
    Ref<Transform> crouchRecoilPosition;
    float crouchMovementSpeed = 5;

    // Dual wield
    bool dualWeaponActive = false;  ///< Held like one weapon of a pair.
    bool usedOnRightHand = false;  ///< The right one of a pair.
    bool canBeUsedAsDualWeapon = false;
    dualWeaponInfo rightHandDualWeaopnInfo;
    dualWeaponInfo leftHandDualWeaponInfo;
    float changeOneOrTwoHandWieldSpeed = 5;  ///< Inverse seconds of the move.
    bool usingWeaponAsOneHandWield = false;
    bool showSingleWeaponSettings = false;  ///< Editor only.
    bool showDualWeaponSettings = false;  ///< Editor only.

    // Custom aim camera states
    bool useCustomThirdPersonAimActive = false;
    std::string customDefaultThirdPersonAimRightStateName;
    std::string customDefaultThirdPersonAimLeftStateName;
    bool useCustomThirdPersonAimCrouchActive = false;
    std::string customDefaultThirdPersonAimRightCrouchStateName;
    std::string customDefaultThirdPersonAimLeftCrouchStateName;

    // Idle animation ID
    bool useNewIdleID = false;
    int newIdleID = 0;

    // Draw and holster by animation
    bool useDrawKeepWeaponAnimation = false;  ///< A character action moves the weapon instead of the hands.
    std::string drawWeaponActionName;
    std::string keepWeaponActionName;
    float delayToPlaceWeaponOnHandOnDrawAnimation = 1;  ///< Seconds.
    float delayToPlaceWeaponOnKeepAnimation = 1;  ///< Seconds.

    /// Gives the melee sounds to their audio elements.
    void InitializeAudioElements();
};

}  // namespace Velmora
