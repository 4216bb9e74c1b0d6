#pragma once

#include "engine/Animation/Humanoid.h"
#include "engine/Animation/NameId.h"
#include "framework/Devices/zipline.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Weapons/IKWeaponInfo.h"

namespace engine {
class Animator;
}

namespace Velmora {

class OnAnimatorIKComponent;
class otherPowers;
class playerWeaponsManager;

/// The one IK pass of a character. Place it beside the animator: in each pass it writes the hands, elbows, knees and
/// look of whatever the character is doing (the powers aim, a carried weapon, a seat, a zipline, a grabbed object, a
/// floating body state), then runs the character's other IK components (hands on surfaces, feet, head tracking).
class IKSystem : public engine::Component {
public:
    enum class aimMode { hands = 0, weapons = 1 };

    /// The look-at weights used while steering a vehicle.
    struct IKSettings {
        float weight = 0;
        float bodyWeight = 0;
        float headWeight = 0;
        float eyesWeight = 0;
        float clampWeight = 0;
    };

    /// One limb of a floating body pose: a target that drifts with the movement input and bobs on a wave.
    struct IKBodyInfo {
        std::string Name;
        bool IKBodyPartEnabled = true;
        Ref<Transform> targetToFollow;  ///< Its local position is driven.
        engine::IkGoal IKGoal = engine::IkGoal::LeftFoot;
        bool isHand = false;
        bool useIKHint = false;  ///< Writes the hint instead of the goal.
        engine::IkHint IKHint = engine::IkHint::LeftKnee;
        bool bodyPartBusy = false;
        float currentIKWeight = 0;
        float IKBodyWeigthTarget = 0;
        float weightLerpSpeed = 0;  ///< Weight a second.
        Vec3 newPosition;
        bool useSin = true;  ///< Bobs on a sine, else on a cosine.
        Vec3 IKGoalPosition;
        Quat IKGoalRotation;
        float limbsMovementSpeed = 0;  ///< Factor of the target's glide.
        float limbMovementAmount = 0;  ///< Bob amplitude, metres.
        float limbVerticalMovementSpeed = 0;  ///< Bob rate without input, radians a second.
        float slowLimbVerticalMovementSpeed = 0.2f;  ///< Bob rate with input.
        float currentLimbVerticalMovementSpeed = 0;
        Vec2 minClampPosition;  ///< x bounds the sideways offset, y the forward one.
        Vec2 maxClampPosition;
        Vec3 originalPosition;  ///< The target's local position at start.
        float posTargetY = 0;
    };

    /// A named floating pose of the whole body, for modes off the ground (zero gravity, flying, jetpack).
    struct IKBodyInfoState {
        std::string Name;
        List<IKBodyInfo> IKBodyInfoList;
        float IKBodyCOMRotationAmountX = 20;  ///< Degrees of tilt per unit of input.
        float IKBodyComRotationAmountY = 20;
        float IKBodyCOMRotationSpeed = 2;
        bool increaseRotationAmountWhenHigherSpeed = false;  ///< The increased set applies while the character speeds.
        float increasedIKBodyCOMRotationAmountX = 20;
        float increasedIKBodyComRotationAmountY = 20;
        float increasedIKBodyCOMRotationSpeed = 2;
        float busyBodyPartWeightLerpSpeed = 3;  ///< Weight a second of a part that is busy.
        float delayForVerticalMovement = 1;  ///< Seconds after switching on before the limbs bob.
        float verticalMovementTransitionSpeed = 5;  ///< Divisor of the settling of the raised start.
        float extraVerticalPositionAtStart = 0.5f;
        float extraVerticalPositionAtStartMultiplier = 0.5f;
        bool currentlyActive = false;
        float currentIKBodyCOMRotationAmountX = 0;
        float currentIKBodyCOMRotationAmountY = 0;
        float currentIKBodyCOMRotationSpeed = 2;
    };

    LayerMask layer;  ///< Surfaces that shorten the pointing arm.
    float IKSpeed = 0;  ///< Weight a second of the arm, zipline and weapon hands; also the arm's smoothing factor.
    std::string rightHandGrabbingIDName = "Right Hand Grabbing ID";
    std::string leftHandGrabbingIDName = "Left Hand Grabbing ID";
    List<IKBodyInfoState> IKBodyInfoStateList;
    aimMode currentAimMode = aimMode::hands;

    // What is on.
    bool usingHands = false;  ///< Any source holds the hands.
    bool usingWeapons = false;
    bool usingDualWeapon = false;
    bool disablingDualWeapons = false;
    bool usingArms = false;
    bool driving = false;
    bool usingZipline = false;
    bool disableWeapons = false;
    bool IKBodyInfoActive = false;
    bool disablingIKBodyInfoActive = false;
    bool objectGrabbed = false;
    bool IKSystemEnabledToGrab = false;
    bool showGizmo = false;

    Ref<Transform> rightHandMountPoint;
    Ref<Transform> leftHandMountPoint;
    Ref<Transform> rightLowerArmMountPoint;
    Ref<Transform> leftLowerArmMountPoint;

    // The other IK components of the character, run at the end of each pass.
    Ref<OnAnimatorIKComponent> handsOnSurfaceIKComponent;
    Ref<OnAnimatorIKComponent> IKFootSystemComponent;
    Ref<OnAnimatorIKComponent> headTrackIKComponent;
    Ref<OnAnimatorIKComponent> bulletTimeIKComponent;

    // The pointing arm of the powers aim.
    Ref<Transform> rightHandIKPos;
    Ref<Transform> leftHandIKPos;
    Ref<Transform> currentHandIKPos;
    Ref<Transform> rightElbowIKPos;
    Ref<Transform> leftElbowIKPos;
    Ref<Transform> currentElbowIKPos;
    Ref<Transform> IKBodyCOM;  ///< Holds the model; the floating body states tilt it.

    Ref<engine::Animator> animator;
    Ref<playerController> playerControllerManager;
    Ref<playerWeaponsManager> weaponsManager;  ///< May be empty on a character without fire weapons.
    Ref<otherPowers> powersManager;  ///< May be empty on a character without powers.

    // Floating body state at work.
    int currentIKBodyInfoState = -1;  ///< Index in `IKBodyInfoStateList`; -1 before any state was named.
    Vec2 playerInputAxis;

    IKSettings settings;

    // Seat.
    Shared<IKDrivingSystem::IKDrivingInformation> IKDrivingSettings;
    bool currentIKDrivingPositions = false;  ///< A seat goal has been written since the seat was taken.
    bool currentIKDrivingKneePositions = false;
    float currentDriveIkWeightValue = 0;

    // Zipline.
    Shared<zipline::IKZiplineInfo> IKZiplineSettings;

    // Weapons.
    Shared<IKWeaponInfo> IKWeaponsSettings;  ///< The single weapon, or the one being drawn.
    Shared<IKWeaponInfo> IKWeaponsRightHandSettings;
    Shared<IKWeaponInfo> IKWeaponsLeftHandSettings;

    // Arm.
    engine::IkGoal currentHand = engine::IkGoal::RightHand;
    float IKWeight = 0;
    float IKWeightTargetValue = 0;
    float originalDist = 0;  ///< Metres from the shoulder to the pointing hand.
    float hitDist = 0;
    float currentDist = 0;
    engine::IkHint currenElbow = engine::IkHint::RightElbow;
    float originalCurrentDist = 0;
    int handsDisabled = 0;  ///< Hands whose weapon weight reached 0 in this frame.

    // Head look.
    float currentHeadWeight = 0;
    float headWeightTarget = 0;
    Ref<Transform> playerHead;  ///< Found on first use.
    bool isThirdPersonView = false;

    // Grabbed object.
    List<Shared<grabObjects::handInfo>> handInfoList;

    float currentWeightLerpSpeed = 0;
    bool resetIKCOMRotationChecked = false;
    Vec3 targetRotation;  ///< Degrees.
    bool headLookStateEnabled = false;
    bool disableHeadLookState = false;
    float headLookSpeed = 0;
    Ref<Transform> headLookTarget;
    Vec3 drivingBodyRotation;  ///< Degrees.
    Shared<IKWeaponsPosition> currentIKWeaponsPosition;
    bool IKBodyInfoStateListOriginalPositionAssigned = false;

    bool handsOnSurfaceIKComponentLocated = false;
    bool IKFootSystemComponentLocated = false;
    bool headTrackIKComponentLocated = false;
    bool bulletTimeIKComponentLocated = false;
    bool componentEnabled = true;

    Ref<OnAnimatorIKComponent> temporalOnAnimatorIKComponent;
    bool temporalOnAnimatorIKComponentAssigned = false;
    bool IKBodyPaused = false;  ///< The controller writes it directly; every floating part counts as busy.
    float lastTimeIkBodyStateActive = 0;

    // Powers aim.
    void changeArmState(float value);
    void disableArmsState();
    /// Moves the pointing arm to the right hand (true) or the left.
    void changeArmSide(bool value);
    void startRecoil(float recoilSpeed, float recoilAmount);
    void setHeadLookState(bool state, float newHeadLookSpeed, Ref<Transform> newHeadLookTarget);
    /// "Weapons" or "Powers"; any other text leaves the mode.
    void setCurrentAimModeType(const std::string& newAimModeTypeName);

    // Sources handed over by other areas.
    void setDrivingState(bool state, Shared<IKDrivingSystem::IKDrivingInformation> IKPositions);
    void ziplineState(bool state, Shared<zipline::IKZiplineInfo> IKPositions);
    void setGrabedObjectState(bool state, bool IKSystemEnabledToGrabState,
                              const List<Shared<grabObjects::handInfo>>& handInfo);
    void setGrabbingHandState(int grabbingHandID, bool isRightHand);
    void checkGrabbingHandsState(bool drawingWeapon, bool useGrabbingHandID, int grabbingHandID, bool isRightHand);

    // The whole component.
    void enableOrDisableIKSystemManagerState(bool state);
    void disableAllIKStates();
    /// Stops the arm recoil, the body rotation and every hand path of the current weapon.
    void stopAllMovementCoroutines();
    void setTemporalOnAnimatorIKComponent(Ref<OnAnimatorIKComponent> component, bool state);
    void setTemporalOnAnimatorIKComponentActive(Ref<OnAnimatorIKComponent> component);
    /// Tells the component that it is inactive but keeps it registered; only an empty one unregisters.
    void setTemporalOnAnimatorIKComponentDeactivate(Ref<OnAnimatorIKComponent> component);

    bool getUsingHands() const { return usingHands; }
    float getHeadWeight() const { return currentHeadWeight; }
    bool isUsingWeapons() const { return usingWeapons; }
    Ref<Transform> getIKBodyCOM() const { return IKBodyCOM; }
    Ref<Transform> getRightHandMountPoint() const { return rightHandMountPoint; }
    Ref<Transform> getLeftHandMountPoint() const { return leftHandMountPoint; }
    Ref<Transform> getRightLowerArmMountPoint() const { return rightLowerArmMountPoint; }
    Ref<Transform> getLeftLowerArmMountPoint() const { return leftLowerArmMountPoint; }
    /// Scene setup only.
    void updateComponent() {}

    // Weapon hands.
    void setIKWeaponState(bool state, Shared<IKWeaponInfo> IKPositions, bool useHandToDrawWeapon,
                          const std::string& weaponName);
    void quickDrawWeaponState(Shared<IKWeaponInfo> IKPositions);
    void quickDrawWeaponStateDualWeapon(Shared<IKWeaponInfo> IKPositions, bool isRigthWeapon);
    void checkHandsInPosition(bool drawingWeapon);
    bool checkIfDeactivateIKIfNotAimingActive(const IKWeaponInfo& IKPositions);
    void stopIKWeaponsActions();
    void resetWeaponHandIKWeight();
    void quickKeepWeaponState();
    void setDisableWeaponsState(bool state);
    void setDisableSingleWeaponState(bool state) { disableWeapons = state; }
    void setDisableDualWeaponsState(bool state) { disablingDualWeapons = state; }
    void setUsingWeaponsState(bool state) { usingWeapons = state; }
    void setUsingDualWeaponState(bool state);
    void disableUsingDualWeaponState();
    void setIKWeaponsRightHandSettings(Shared<IKWeaponInfo> IKPositions) { IKWeaponsRightHandSettings = IKPositions; }
    void setIKWeaponsLeftHandSettings(Shared<IKWeaponInfo> IKPositions) { IKWeaponsLeftHandSettings = IKPositions; }
    void setElbowsIKTargetValue(float leftValue, float rightValue);
    void setIKHandTargetValue(IKWeaponsPosition& entry, float newTargetValue) { entry.targetValue = newTargetValue; }
    void stopHandMovementCoroutine(IKWeaponsPosition& entry);
    void disableIKWeight();

    // Floating body states.
    /// Switches the named IK body state on or off.
    void setIKBodyState(bool state, const std::string& IKBodyStateName);
    void setIKBodyPausedState(bool state) { IKBodyPaused = state; }
    void setIKBodyInfoListOriginalPosition();
    void resetBodyRotation();

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onAnimatorIk(int layer) override;
    void onLateUpdate() override;

private:
    // Frame steps.
    void updateArm();
    void updateWeaponHandWeights();
    void resetBodyTiltInFirstPerson();

    // Pass steps; each answers false when the pass ends there.
    void writeArm();
    void writeSeat();
    void shakeBodyOnSeat();
    void writeWeaponHands();
    void writeHeadLookState();
    void writeZipline();
    void writeGrabbedObjectHands();
    bool writeBodyState();
    void runIKComponents();
    void turnHeadToSeatDirection();

    // Weapon hands.
    void drawWeaponHands(IKWeaponInfo& IKPositions, bool useHandToDrawWeapon, const std::string& weaponName);
    void keepWeaponHands(IKWeaponInfo& IKPositions, const std::string& weaponName);
    void startHandPath(Shared<IKWeaponsPosition> entry, bool keepingWeapon, bool deactivateIKIfNotAiming,
                       bool isUsedOnDualRightHand, bool useQuickDrawKeepWeapon, const std::string& weaponName);
    Routine moveHandAlongPath(Shared<IKWeaponsPosition> entry, bool keepingWeapon, bool deactivateIKIfNotAiming,
                              bool isUsedOnDualRightHand, bool useQuickDrawKeepWeapon, std::string weaponName);
    void finishHandPath(IKWeaponsPosition& entry, bool keepingWeapon, bool deactivate, bool isUsedOnDualRightHand,
                        bool useQuickDrawKeepWeapon, const std::string& weaponName);
    /// The hand entries of the dual records in use: the right record's right hand, the left record's left hand.
    List<Shared<IKWeaponsPosition>> dualWeaponHands(bool onlyActive) const;
    void quickDrawEntry(IKWeaponsPosition& entry, float weight);
    bool controllerCrouching() const;

    // Floating body states.
    IKBodyInfoState* currentBodyState();
    Routine rotateBodyBackToRest();
    void moveBodyPartTarget(IKBodyInfo& part, const IKBodyInfoState& state);
    void tiltBody(IKBodyInfoState& state);

    Routine recoilTo(float goal, float recoilSpeed, bool thenBack);

    engine::NameId rightHandGrabbingID;
    engine::NameId leftHandGrabbingID;
    RoutineHandle powerHandRecoil;
    RoutineHandle bodyRotationRoutine;
};

}  // namespace Velmora
