#pragma once

#include <optional>
#include <string>

#include "engine/Animation/Humanoid.h"
#include "engine/Core/Color.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Routine.h"
#include "framework/Framework.h"

namespace engine {
class BoxCollider;
class ConfigurableJoint;
class Label;
class Material;
class PhysicsMaterial;
class Slider;
class Widget;
}  // namespace engine

namespace Velmora {

class artificialObjectGravity;
class gravitySystem;
class grabbedObjectMeleeAttackSystem;
class grabbedObjectState;
class grabObjectProperties;
class grabPhysicalObjectSystem;
class IKSystem;
class movableDoor;
class otherPowers;
class outlineObjectSystem;
class playerStatsSystem;
class playerWeaponsManager;
class railMechanism;
class usingDevicesSystem;
struct grabPhysicalObjectInfo;

/// The grabber of a character, player or AI. It finds the object that the character can take, holds a plain body
/// floating before the camera (pulled by its velocity, turned and zoomed, dropped once out of reach), slides rail
/// handles, turns gears and swings jointed doors, and carries an object that has a `grabPhysicalObjectSystem` in the
/// hands with IK: every melee weapon and shield is carried so. Releases throw with a charge in `powers` mode.
class grabObjects : public engine::Component {
public:
    enum class grabMode { powers = 0, realistic = 1 };

    /// A hand on the carried object: the object's targets for it, written at every carry and read by the IK pass.
    struct handInfo {
        std::string Name;
        engine::IkGoal IKGoal = engine::IkGoal::RightHand;
        engine::IkHint IKHint = engine::IkHint::RightElbow;
        float currentHandWeight = 0;
        float weightLerpSpeed = 0;
        bool useHand = false;
        Ref<Transform> handTransform;
        Vec3 handPosition;
        Quat handRotation;
        bool useElbow = false;
        Ref<Transform> elbowTransform;
        Vec3 elbowPosition;
        bool useAnimationGrabbingHand = false;
        int grabbingHandID = 0;
    };

    // Holding a regular grab.
    float holdDistance = 3;  ///< Free position: metres before the hold transform; fixed: along the fixed transform.
    float maxDistanceHeld = 4;  ///< Free position: dropped when farther than this from the hold transform.
    float maxDistanceGrab = 10;  ///< Reach of the aim ray that finds and grabs, and of the rail check.
    float holdSpeed = 10;  ///< Velocity toward the hold point, a second per metre of distance.
    float alphaTransparency = 0.5f;  ///< Of the held object's materials while it is seen through.
    bool objectCanBeRotated = false;  ///< The rotate input may turn the held object.
    float rotationSpeed = 0;  ///< Of the turn toward the camera's rotation.
    float rotateSpeed = 0;  ///< Gain of the rotate input.
    grabMode currentGrabMode = grabMode::powers;
    bool useGrabbedObjectOffsetThirdPerson = false;
    Vec3 grabbedObjectOffsetThirdPerson;  ///< Along the hold transform's right, up and forward, outside first person.
    bool grabInFixedPosition = false;  ///< Held where it was taken, moving with the camera.
    bool rotateToCameraInFixedPosition = false;
    bool rotateToCameraInFreePosition = false;
    float closestHoldDistanceInFixedPosition = 0;  ///< Nearest to the camera that zooming in reaches, fixed position.
    std::string grabbedObjectTag;  ///< Given to the held object.
    std::string grabbedObjectLayer;  ///< Name of the layer given to the held object.
    Ref<Transform> grabZoneTransform;  ///< Where the smoke points and throw particles start.
    bool canUseZoomWhileGrabbed = false;
    float zoomSpeed = 0;  ///< Metres a second; also of the fixed-point reset.
    float maxZoomDistance = 0;  ///< Free position: clamp of `holdDistance`.
    float minZoomDistance = 0;
    Shared<engine::Material> pickableShader;  ///< Of a held object seen through; looked up by name when empty.
    std::string defaultShaderName = "Legacy Shaders/Transparent/Diffuse";
    bool enableTransparency = true;  ///< A held object is seen through (not one carried in the hands).
    bool useGrabbedParticles = false;  ///< Powers mode: grab particles, and smoke trailing the held object.
    /// 0 shown while holding, 1 while the throw charges, 2 copied at a charged throw, 3 the smoke's template.
    List<Ref<SceneObject>> particles;
    /// Read by the camera's distance input: clear, that input drops what is held; set, a regular grab stays.
    bool pauseCameraMouseWheelWhileObjectGrabbed = false;

    // Finding and taking.
    LayerMask layer;  ///< What the aim ray hits.
    List<std::string> ableToGrabTags;
    bool canGrabVehicles = true;  ///< A grabbed vehicle part takes its vehicle.
    bool grabObjectsEnabled = false;  ///< The aim search and the grab input work.
    bool grabObjectsPhysicallyEnabled = true;  ///< Objects carried in the hands are offered and may be taken.
    bool usedByAI = false;  ///< No work of its own each frame; an AI grabber acts only through calls.
    bool ignoreDropMeleeWeaponIfCarried = false;  ///< Grab and launch input do nothing while a melee weapon is carried.
    bool getClosestDeviceToCameraCenter = false;  ///< Free camera: the candidate nearest the screen centre wins.
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 0;  ///< Pixels; candidates this far from the centre or farther are ignored.
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameListOnGrabObject;
    List<std::string> remoteEventNameListOnDropObject;

    // Strength and weight.
    bool useInfiniteStrength = true;  ///< Weight is ignored.
    float strengthAmount = 0;  ///< An object heavier than this cannot be grabbed.
    bool showCurrentObjectWeight = false;
    Ref<SceneObject> weightPanel;
    Ref<engine::Label> currentObjectWeightText;
    Color regularWeightTextColor;
    Color tooHeavyWeightTextColor;
    Ref<playerStatsSystem> playerStatsManager;
    std::string strengthAmountStatName = "Strength";  ///< The stat that mirrors `strengthAmount`.

    // Screen feedback.
    bool useCursor = true;  ///< Without it the general cursor is hidden at start.
    Ref<SceneObject> cursor;  ///< The general cursor.
    Ref<engine::Widget> cursorRectTransform;  ///< The grab cursor.
    Ref<SceneObject> foundObjectToGrabCursor;  ///< Shown while the aim rests on a grabbable object.
    Ref<SceneObject> grabbedObjectCursor;  ///< Shown while an object is held.
    Ref<engine::Label> keyText;  ///< The grab key beside the hand-carry candidate.
    std::string grabObjectActionName = "Grab Object";
    std::string extraTextStartActionKey = "[";
    std::string extraTextEndActionKey = "]";
    Ref<SceneObject> touchButtonIcon;  ///< Shown instead of the key on touch controls.
    bool showGrabObjectIconEnabled = false;  ///< An icon over the hand-carry candidate.
    Ref<SceneObject> grabObjectIcon;
    Ref<engine::Widget> iconRectTransform;
    bool useObjectToGrabFoundShader = false;  ///< The grabber outlines the object it has found.
    Shared<engine::Material> objectToGrabFoundShader;
    float shaderOutlineWidth = 0;
    Color shaderOutlineColor;

    // Events.
    bool useEventOnCheckIfDropObject = false;
    CallbackList<Ref<SceneObject>> eventOnCheckIfDropObject;  ///< Given the object asked about.

    // The character's parts, filled by the character set-up.
    Ref<playerController> playerControllerManager;
    Ref<otherPowers> powersManager;
    Ref<playerInputManager> playerInput;
    Ref<playerCamera> playerCameraManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<gravitySystem> gravityManager;
    Ref<IKSystem> IKManager;
    Ref<engine::Collider> mainCollider;  ///< The character's own.
    Ref<Transform> mainCameraTransform;
    Ref<engine::Camera> mainCamera;  ///< Taken from the player camera at start when empty.
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    // Set-up data of the character's template; nothing at play reads them.
    Ref<Transform> playerCameraTransform;
    Shared<engine::Material> dropShader;
    Ref<Transform> objectHeldFollowTransform;
    Ref<Transform> transformInternalReferenceCarryObject;

    // Throwing and dropping.
    float minTimeToIncreaseThrowForce = 300;  ///< Above this charge the slider shows and a release throws.
    float increaseThrowForceSpeed = 1500;  ///< Charge a second of holding.
    float extraThorwForce = 10;  ///< Added to a charged throw.
    float maxThrowForce = 3500;  ///< The charge grows while below it; the slider's maximum.
    bool takeObjectMassIntoAccountOnThrowEnabled = false;  ///< A heavier body is thrown slower.
    float objectMassDividerOnThrow = 1;
    Ref<engine::Slider> powerSlider;  ///< Hidden until the charge passes the threshold.
    bool useLoadThrowParticles = false;
    engine::ForceMode powerForceMode = engine::ForceMode::Force;
    bool useThrowObjectsLayer = true;  ///< Throws go at the point under the view.
    LayerMask throwObjectsLayerToCheck;
    float throwPower = 0;  ///< Realistic throw: force per unit of mass.
    engine::ForceMode realisticForceMode = engine::ForceMode::Force;
    LayerMask gravityObjectsLayer;  ///< Surfaces for the gravity that a power shot gives a held object.
    std::string layerForCustomGravityObject;
    bool changeGravityObjectsEnabled = true;
    bool launchedObjectsCanMakeNoise = false;
    float minObjectSpeedToActivateNoise = 0;  ///< Of the force vector applied.
    bool useForceWhenObjectDropped = false;  ///< A release that is no charged throw pushes the object.
    bool useForceWhenObjectDroppedOnFirstPerson = false;
    bool useForceWhenObjectDroppedOnThirdPerson = false;
    float forceWhenObjectDroppedOnFirstPerson = 0;
    float forceWhenObjectDroppedOnThirdPerson = 0;
    Shared<engine::PhysicsMaterial> highFrictionMaterial;

    // Carrying in the hands.
    List<Shared<handInfo>> handInfoList;  ///< One a hand; read by the IK pass.
    Ref<Transform> placeToCarryPhysicalObjectsThirdPerson;
    Ref<Transform> placeToCarryPhysicalObjectsFirstPerson;  ///< Also the fallback place.
    float translatePhysicalObjectSpeed = 5;  ///< Of the first-person glide into place, metres a second.
    Ref<Transform> positionToKeepObject;  ///< Where a sheathed object hangs.
    Ref<Transform> grabbedObjectClonnedColliderTransform;  ///< A child of the character.
    /// Sized like the carried object, so that the body keeps its bulk.
    Ref<engine::BoxCollider> grabbedObjectClonnedCollider;

    // Runtime state of the regular grab.
    Ref<SceneObject> objectHeld;  ///< Also the object carried in the hands.
    Ref<engine::Rigidbody> objectHeldRigidbody;
    bool grabbed = false;  ///< The grab has settled.
    bool regularObject = false;
    bool rail = false;
    bool gear = false;
    bool usingDoor = false;
    bool objectIsVehicle = false;
    bool objectUsesConfigurableJoint = false;
    bool grabbedObjectIsRagdoll = false;
    Ref<SceneObject> currentCharacterGrabbed;  ///< What hears the remote events: the character, vehicle or object.
    Ref<SceneObject> currentObjectToGrabFound;  ///< Under the aim ray.
    bool objectFocus = false;  ///< The aim rests on a grabbable object.
    Ref<SceneObject> currentPhysicalObjectToGrabFound;  ///< The chosen hand-carry candidate.
    List<Ref<SceneObject>> physicalObjectToGrabFoundList;  ///< Offered by the objects whose triggers we are in.
    bool elementsOnPhysicalObjectsFoundList = false;
    int currentPhysicalObjectIndex = -1;
    float minDistanceToTarget = 0;
    Ref<SceneObject> currentPhysicsObjectElement;  ///< The candidate the icon follows.
    Ref<grabPhysicalObjectSystem> currentGrabPhysicalObjectSystem;
    Ref<grabbedObjectState> currentGrabbedObjectState;
    Ref<artificialObjectGravity> currentArtificialObjectGravity;
    Ref<outlineObjectSystem> currentOutlineObjectSystem;  ///< The outline lit now.
    Ref<railMechanism> currentRailMechanism;
    Ref<movableDoor> currentMovableDoor;
    Ref<engine::ConfigurableJoint> currentConfigurableJoint;
    float railAngle = 0;  ///< Degrees.
    float timer = 0;  ///< Until the grab settles.
    float orignalHoldDistance = 0;  ///< `holdDistance` at start, given back at every grab. Content spells it so.
    float currentGrabExtraDistance = 0;
    float currentMaxDistanceHeld = 0;
    Ref<Transform> currentHoldTransform;
    Vec3 nextObjectHeldPosition;
    Vec3 currentObjectHeldPosition;
    float currentDistanceToGrabbedObject = 0;
    Ref<Transform> fixedGrabedTransform;  ///< "Fixed Grabbed Transform", made once when first needed.
    bool rotatingObject = false;
    Vec2 axisValues;
    std::optional<engine::FrozenAxes> objectHeldRigidbodyConstraints;  ///< Empty when none is stored.
    bool grabbedObjectTagLayerStored = false;
    std::string originalGrabbedObjectTag;
    int originalGrabbedObjectLayer = 0;
    int secondaryOriginalGrabbedObjectLayer = 0;  ///< Of the held object's grab-parent child.
    List<int> currentObjectGrabbedLayerList;  ///< Of a grabbed character's body colliders.
    float currentObjectWeight = 0;
    bool weigthPanelActive = false;
    bool hasPlayerStatsManager = false;
    Ref<SceneObject> smoke;  ///< The smoke copy on the held object.
    bool aiming = false;
    bool grabObjectsInputPaused = false;
    bool grabObjectsInputDisabled = false;
    float lastTimeGrabbedObjectInput = 0;
    // Placing the icon over the candidate.
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;
    float screenWidth = 0;
    float screenHeight = 0;
    bool targetOnScreen = false;
    Vec2 iconPosition2d;
    bool grabObjectIconLocated = false;
    bool grabObjectIconActive = false;

    // Runtime state of throwing and dropping.
    float holdTimer = 0;  ///< The charge.
    bool holdingLaunchInputActive = false;
    Vec3 throwObjectDirection;
    Ref<SceneObject> currentObjectToThrow;
    bool carryingPhysicalObjectPreviously = false;
    bool currentObjectWasInsideGravityRoom = false;
    bool useCustomMassToThrowActive = false;
    float currentCustomMassToThrow = 0;
    float currentCustomObjectMassDividerOnThrow = 1;

    // Runtime state of the hand carry.
    bool carryingPhysicalObject = false;
    Ref<SceneObject> currentPhysicalObjectGrabbed;
    List<Ref<engine::Collider>> grabeObjectColliderList;  ///< Whose collisions with the character are off.
    Ref<Transform> currentReferencePosition;
    bool carryingWeaponsPreviously = false;
    Ref<Transform> transformParentToCarryObjectOutOfPlayerBody;
    bool carryObjectOutOfPlayerBody = false;
    bool IKSystemEnabledOnCurrentGrabbedObject = false;  ///< The carried object is held with hand IK.
    bool firstGrabbedObjectChecked = false;
    float carryTimer = 0;  ///< Until a hand carry settles.
    float originalWalkSpeed = 1;  ///< The controller's walk speed at start, given back after a carry.

    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;

    // Input.
    void inputGrabObject();
    void inputHoldToLaunchObject();
    void inputReleaseToLaunchObject();
    void inputSetRotateObjectState(bool rotationEnabled);
    void inputZoomObject(bool zoomIn);
    void inputResetFixedGrabedTransformPosition();
    /// No close-combat attack or other body keeps input away.
    bool canUseInput();

    // Grabbing and finding.
    void grabObject();
    void grabCurrenObject(Ref<SceneObject> objectToGrab);
    void grabPhysicalObjectExternally(Ref<SceneObject> object);
    int getClosestPhysicalObjectToGrab();
    void addCurrentPhysicalObjectToGrabFound(Ref<SceneObject> object);
    void removeCurrentPhysicalObjectToGrabFound(Ref<SceneObject> object);
    void clearPhysicalObjectToGrabFoundList();
    bool objectInphysicalObjectToGrabFoundList(Ref<SceneObject> object);
    bool physicalObjectToGrabFound();
    /// The object, or the candidate carried in the hands, is the one that the grabber has found.
    bool isCurrentObjectToGrabFound(Ref<SceneObject> object);
    bool checkTypeObject(Ref<SceneObject> object);

    // Holding.
    void changeGrabbedZoom(int zoomType);
    void resetFixedGrabedTransformPosition();
    void stopResetFixedGrabedTransformPositionCoroutine();

    // Aiming, cursors and highlight.
    void setAimingState(bool state);
    void enableOrDisableGeneralCursorFromExternalComponent(bool state);
    void setKeyText(bool state);
    void checkIfSetNewShaderToObjectToGrabFound(Ref<SceneObject> object);
    void checkIfSetOriginalShaderToPreviousObjectToGrabFound();
    void checkObjectWeight(Ref<SceneObject> object);
    void checkDisableWeightPanel();

    // Strength.
    void initializeStrengthAmount(float amount);
    void updateStrengthAmountWithoutUpdatingStatManager(int statId, float amount);
    void increaseStrengthAmount(float amount);
    /// Raises the grabbing strength, and writes it to the strength stat when the character has stats.
    void increaseStrengthAmountAndUpdateStat(float amount);
    void setUseInfiniteStrengthState(bool state);

    // Queries and switches.
    Ref<SceneObject> getGrabbedObject() const { return objectHeld; }
    /// While an object is held.
    bool isGrabbedObject();
    bool isCarryingPhysicalObject() const { return carryingPhysicalObject; }
    Ref<SceneObject> getCurrentPhysicalObjectGrabbed() const { return currentPhysicalObjectGrabbed; }
    bool isIKSystemEnabledOnCurrentGrabbedObject() const { return IKSystemEnabledOnCurrentGrabbedObject; }
    bool isCarryingMeleeWeapon();
    bool isCarryingRegularPhysicalObject();
    bool isFirstPersonActive();
    bool isPauseCameraMouseWheelWhileObjectGrabbedActive() const { return pauseCameraMouseWheelWhileObjectGrabbed; }
    void setGrabObjectsEnabledState(bool state) { grabObjectsEnabled = state; }
    bool isGrabObjectsEnabled() const { return grabObjectsEnabled; }
    void setGrabObjectsPhysicallyEnabledState(bool state) { grabObjectsPhysicallyEnabled = state; }
    bool isGrabObjectsPhysicallyEnabled() const { return grabObjectsPhysicallyEnabled; }
    void setGrabObjectsInputPausedState(bool state) { grabObjectsInputPaused = state; }
    void setGrabObjectsInputDisabledState(bool state) { grabObjectsInputDisabled = state; }
    void setUsedByAIState(bool state) { usedByAI = state; }
    void activateReturnProjectilesOnContact();

    // Throwing and dropping.
    void launchObject();
    /// Drops the held object; nothing when none is held, or while a carry in the hands has not settled.
    void dropObject();
    void checkGrabbedObjectAction();
    /// Drops that object when it is the one held.
    void checkIfDropObject(Ref<SceneObject> object);
    /// Drops when nothing is held or an object is carried in the hands; a regular grab stays.
    void checkIfDropObject();
    void checkIfDropObjectIfNotPhysical(bool disableAimState);
    void checkIfDropObjectIfPhysical();
    /// Drops the held object, or sheathes it when it is a melee weapon.
    void checkToDropObjectIfNotPhysicalWeaponElseKeepWeapon();
    /// False only while that object is carried in the hands and the carry has not settled.
    bool checkIfObjectCanBePlaced(Ref<SceneObject> object);
    void setPowerSliderState(bool state);
    void addForceToThrownRigidbody(Ref<SceneObject> object, float force);

    // Carrying in the hands.
    void grabPhysicalObject(Shared<grabPhysicalObjectInfo> info);
    void dropPhysicalObject();
    /// Re-places a carried object for the view and its sheathe state.
    void checkPhysicalObjectGrabbedPosition(bool firstPersonActive);
    /// Sheathes (true) or takes back in hand (false) a carried object.
    void keepOrCarryGrabbebObject(bool keepGrabbedObject);
    void translatePhysicalObject(Vec3 worldPosition);
    void stopTranslatePhysicalObject();
    void setGrabbedObjectClonnedColliderEnabledState(bool state);
    void stopSetGrabbedObjectClonnedColliderEnabledState();

private:
    // Grabbing and holding.
    void updateRotationInput();
    void holdRegularObject();
    void holdRail();
    void holdDoor();
    void updateSmoke();
    void searchObjectToGrab();
    void loseFocus();
    void updateLockedCameraCursor();
    void updateCandidateIcon();
    void storeTagAndLayer(Ref<SceneObject> objectToGrab);
    bool grabOrRefusePhysically();
    Routine resetFixedGrabedTransform();
    void setFoundCursor(bool state);
    void setGrabbedCursor(bool state);
    void resetGrabCursorPosition();
    Ref<Transform> cameraTransform() const;
    Ref<SceneObject> characterObject() const;

    // Throwing and dropping.
    void chargeThrow();
    void computeThrowDirection();
    void restoreHeldObject();
    void checkJointsInObject(Ref<SceneObject> object, float force);
    void checkIfEnableNoise(Ref<SceneObject> object, float force);
    void setParticleActive(int index, bool state);

    // Carrying in the hands.
    Routine carryObject(Shared<grabPhysicalObjectInfo> info);
    Routine releaseObject();
    Routine glideIntoPlace(Vec3 worldPosition);
    Routine enableClonedColliderLater();
    void followCarriedObject();
    Ref<Transform> handPlace(const grabPhysicalObjectSystem& carried, Ref<Transform> place);
    Ref<Transform> outOfBodyPlace(Ref<Transform> place);
    void applyMovementLimits(const grabPhysicalObjectInfo& info);
    void undoMovementLimits(bool withCrouch);

    engine::RoutineHandle fixedResetRoutine;
    engine::RoutineHandle carryRoutine;
    engine::RoutineHandle releaseRoutine;
    engine::RoutineHandle glideRoutine;
    engine::RoutineHandle clonedColliderRoutine;
    Ref<SceneObject> releasedObject;  ///< What the pending release gives collisions back to.
};

}  // namespace Velmora
