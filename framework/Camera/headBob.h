#pragma once

#include "framework/Camera/externalShakeInfo.h"
#include "framework/Framework.h"
#include "framework/Weapons/IKWeaponSystem.h"

namespace Velmora {

class externalShakeListManager;

/// Bob and shake of a character's camera, driven by named bob states. It sits on the camera object whose local pose
/// it drives: a gentle sway while standing, walking or running, a tilt when a first-person jump starts and lands, a
/// short shake on each shot, and timed shakes asked for by name from the scene's catalogue.
class headBob : public engine::Component {
public:
    enum class bobTransformType { onlyPosition = 0, onlyRotation = 1, both = 2, none = 3 };
    enum class viewTypes { firstPerson = 0, thirdPerson = 1, both = 2 };

    /// One named bob or shake state. A new record is all zero.
    struct bobStates {
        std::string Name;  ///< Matched exactly.
        bobTransformType bobTransformStyle = bobTransformType::onlyPosition;  ///< `none` returns the camera to rest.
        viewTypes enableBobIn = viewTypes::firstPerson;
        Vec3 posAmount;  ///< Metres per local axis.
        Vec3 posSpeed;  ///< Radians per second of game time, per axis.
        float posSmooth = 0;  ///< Follow rate of the position, per second.
        Vec3 eulAmount;  ///< Degrees per axis.
        Vec3 eulSpeed;
        float eulSmooth = 0;
        bool isCurrentState = false;
        bool repeatShake = false;  ///< A shake played through this state plays again...
        int numberOfRepeats = 0;  ///< ...this many more times...
        float delayBetweenRepeats = 0;  ///< ...after this many seconds each.
        bool useUnscaledTime = false;  ///< Real time while the time scale is not 1.
    };

    // Links
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Transform> mainCameraTransform;  ///< Its own transform.
    Ref<externalShakeListManager> externalShakeManager;
    std::string mainManagerName = "External Shake List Manager";

    // Switches
    bool headBobEnabled = false;  ///< The commands do nothing while off; every placed head bob switches it on.
    bool firstPersonMode = false;
    bool externalShakeEnabled = false;
    bool headBobCanBeUsed = true;
    bool shakeCameraInLockedMode = false;  ///< A locked camera bobs and shakes too.
    bool useDynamicIdle = false;  ///< A standing, still first-person character sways after a while.
    float timeToActiveDynamicIdle = 0;  ///< Seconds of stillness before the dynamic idle.

    // State names
    std::string currentState;  ///< The state applied before the first frame; later the selected one.
    std::string externalForceStateName;  ///< The scratch state that every shake is written into.
    std::string staticIdleName;
    std::string dynamicIdleName;
    std::string jumpStartStateName = "Jump Start";
    std::string jumpEndStateName = "Jump End";
    std::string defaultState;

    // Lists
    List<Shared<bobStates>> bobStatesList;
    List<externalShakeInfoListElement> externalShakeInfoList;  ///< This head bob's copy of the scene's catalogue.

    // Jump and reset tuning
    float resetSpeed = 0;  ///< Rate per second of the return to rest.
    Vec3 jumpStartMaxIncrease;  ///< Degrees taken off the camera's angles when a jump starts.
    float jumpStartSpeed = 0;
    Vec3 jumpEndMaxDecrease;  ///< Degrees added to the camera's angles on landing.
    float jumpEndSpeed = 0;
    float jumpResetSpeed = 0;

    // Run-time flags
    bool externalShakingActive = false;
    bool headBobPaused = false;
    bool damageShakeActive = false;
    bool stateChanged = false;
    bool stopHeadMovementsActive = false;
    bool dead = false;
    bool headBobCanBePlayed = false;  ///< Set by the first state change accepted after the first second.
    bool useShakeEvent = false;
    bool changePos = false;
    bool changeRot = false;

    // Run-time shake data
    Shared<bobStates> playerBobState;  ///< The current state: an entry of the list, or an empty record at first.
    externalShakeInfo currentExternalShakeInfo;
    int currentNumberOfRepeatShake = 0;
    float externalShakeDuration = 0;
    float externalShakeDelay = 0;
    bool decreaseShakeInTime = false;
    float decreaseShakeSpeed = 0;
    bool useDelayBeforeStartDecrease = false;
    float delayBeforeStartDecrease = 0;
    CallbackList<> currentEventAtStart;
    CallbackList<> currentEventAtEnd;

    // Rest pose: local position zero and local rotation identity.
    Vec3 initialTargetEul;
    Vec3 initialTargetPos;

    bool isExternalShaking() const { return externalShakingActive; }

    /// Selects the bob state of that name.
    void setState(const std::string& stateName);
    /// Plays the catalogue shake of that name, its amplitudes and frequencies scaled by `multiplier`.
    void setExternalShakeStateByName(const std::string& shakeName, float multiplier);
    void setExternalShakeState(const externalShakeInfo& shakeInfo);
    /// As `setExternalShakeState`, keeping the shake record and the count of repeats.
    void setExternalShakeStateToRepeat(const externalShakeInfo& shakeInfo);
    /// Plays an entry's record of that view directly, without its use switches.
    void setExternalShakeStateByIndex(int index, bool isFirstPerson);
    void setShotShakeState(const IKWeaponSystem::weaponShotShakeInfo& shotShakeInfo);
    void stopExternalShake();
    void stopAllHeadbobMovements();
    /// Stops every movement and holds the head still for `delayAmount` seconds.
    void pauseHeadBodWithDelay(float delayAmount);
    /// Brings position and rotation back to rest.
    void stopBobTransform();
    void stopBobRotation();
    void jumpStarted();
    void jumpEnded();
    void setFirstOrThirdHeadBobView(bool firstPerson);
    void setFirstOrThirdMode(bool firstPerson) { firstPersonMode = firstPerson; }
    void playerAliveOrDead(bool isDead);
    void playOrPauseHeadBob(bool canBeUsed) { headBobCanBeUsed = canBeUsed; }
    void setDefaultState();
    /// Whether the current state plays in the current view.
    bool canBeUsed();
    bool cameraLockedAllowsShake();
    void setCurrentExternalCameraShakeSystemEvents(const CallbackList<>& eventAtStart,
                                                   const CallbackList<>& eventAtEnd);
    void disableUseShakeEventState() { useShakeEvent = false; }

    // Scene setup
    void updateExternalShakeInfoList(const List<externalShakeInfoListElement>& newList);
    /// Writes this head bob's entry back into the scene's catalogue at the same index.
    void setShakeInManagerList(int index);
    void updateComponent();

    // The timed motions, each started by the operation named above.
    void setExternalShakeDuration();
    void checkDecreaseShake();

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void movementBob(const bobStates& state);
    void startExternalShakeTimeline();
    void fillScratchState(Vec3 rotationAmount, Vec3 positionAmount, float positionSmooth, float rotationSmooth);
    Quat restRotation() const { return Quat::euler(initialTargetEul); }

    Routine startJump();
    Routine endJump();
    Routine resetCameraRotation();
    Routine resetCameraTransform();
    Routine setExternalShakeDurationRoutine();
    Routine checkDecreaseShakeInTimeRoutine();
    Routine pauseHeadBodWithDelayRoutine(float delayAmount);
    /// Turns the camera from its rotation now to `target` at `rate`, one step per frame.
    Routine turnCameraTo(Quat target, float rate);

    RoutineHandle jumpStartCoroutine;
    RoutineHandle jumpEndCoroutine;
    RoutineHandle resetCoroutine;
    RoutineHandle shakeTimelineCoroutine;
    RoutineHandle decreaseCoroutine;
    RoutineHandle pauseCoroutine;

    // Per-frame scratch
    float currentTimeTime = 0;
    float currentDeltaTime = 0;
    Vec3 posTarget;
    Vec3 eulTarget;
};

}  // namespace Velmora
