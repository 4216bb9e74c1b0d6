#pragma once

#include <string>

#include "framework/Framework.h"

namespace engine {
class Animator;
}

namespace Velmora {

class staminaSystem;
class timeBullet;

/// Aimed cuts with a blade: while the mode is on, the look input rolls a cutting panel about the view axis and the
/// upper body follows its angle; each cut input sweeps the panel's point across it, the other way each time, and fires
/// the cut event, which the scene binds to the weapon and its cut area.
class cuttingModeSystem : public engine::Component {
public:
    // Aiming and cutting.
    float cuttingPanelRotationSpeed = 5;  ///< Degrees of roll for each unit of horizontal look input.
    float cuttingSpeed = 10;  ///< Of the sweep, in units a second; above 0.
    bool playerCanMoveOnCuttingModeActive = true;

    // Camera and slow motion.
    bool useCameraStateOnCuttingMode = false;
    std::string cameraStateNameOnCuttingMode;
    bool setBulletTime = false;
    float bulletTimeScale = 0;
    float delayToSetBulletTime = 0;  ///< Seconds after entering the mode.
    bool canToggleCameraRotation = false;  ///< The look input may be switched between the panel and the camera.
    bool pauseCameraRotationAtStartOnCutModeActive = true;  ///< The camera does not turn while the mode is on.

    // Animator.
    int cuttingModeStateID = 50000;
    std::string cuttingModeActionActiveName = "Action Active Upper Body";
    std::string cuttingModeActionIDName = "Action ID";
    std::string horizontalAnimatorName = "Horizontal Action";
    std::string verticalAnimatorName = "Vertical Action";

    // Stamina.
    bool useStaminaOnSliceEnabled = true;
    std::string sliceStaminaState = "Slice Object";
    float staminaToUseOnSlice = 10;
    float customRefillStaminaDelayAfterSlice = 0;
    float generalStaminaUseMultiplier = 1;

    CallbackList<> eventOnCuttingModeStart;
    CallbackList<> eventOnCuttingModeEnd;
    CallbackList<> eventOnCutting;

    // The panel rig.
    Ref<Transform> cutParticlesParent;
    Ref<SceneObject> cuttingPanelGameObject;
    Ref<Transform> cuttingPanelTransform;
    Ref<Transform> cuttingPanelTransformReference;
    Ref<Transform> cuttingPanelFirstReferenceTransform;  ///< The point that each cut sweeps.
    Ref<Transform> cuttingPanelSecondReferenceTransform;
    Ref<Transform> cuttingDirectionTransform;

    // The character.
    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerInputManager> mainPlayerInputManager;
    Ref<timeBullet> timeBulletManager;
    Ref<staminaSystem> mainStaminaSystem;
    Ref<engine::Animator> mainAnimator;

    float horizontalOffset = 0.3f;  ///< Added to the point's position for the animator.
    float verticalOffset = 0.18f;

    // Run-time.
    bool cuttingModeActive = false;
    std::string previousCameraStateName;
    Vec2 axisValues;
    int horizontalAnimatorID = 0;
    int verticalAnimatorID = 0;
    float horizontalRotationValue = 0;
    float verticalRotationValue = 0;
    Vec2 rotationValues;
    float cutDirection = 1;  ///< 1 or -1: the side the next sweep starts from.
    bool cutPanelRotationActive = true;  ///< The look input turns the panel rather than the camera.
    bool sliceInputPausedForStamina = false;
    bool cuttingInProcess = false;  ///< A sweep is running.

    void setCuttingModeActiveState(bool state);
    /// The cut input: a sweep, unless one is running, the mode is off or stamina pauses cuts.
    void inputActivateCut();
    /// Switches the look input between the panel and the camera.
    void inputToggleCameraRotation();
    void setSliceInputPausedForStaminaState(bool state);
    void setGeneralStaminaUseMultiplierValue(float newValue);
    void setUseStaminaOnSliceEnabledState(bool state);
    void stopActivateCutCoroutine();
    void stopCheckSetBulletTimeCoroutine();

protected:
    void onUpdate() override;

private:
    Routine sweep();
    Routine setBulletTimeAfterDelay();

    RoutineHandle sweepRoutine;
    RoutineHandle bulletTimeRoutine;
};

}  // namespace Velmora
