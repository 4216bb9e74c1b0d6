#pragma once

#include "engine/Animation/Humanoid.h"
#include "framework/Player/AnimatorIK/OnAnimatorIKComponent.h"

namespace engine {
class Animator;
}

namespace Velmora {

class IKSystem;

/// Lets a character that stands on the ground in third person rest its free hands on a near wall or object. Each
/// hand casts a fan of rays from authored transforms and glides to the average of what they hit; when anything else
/// needs the hands, they fade out to authored resting places. Place it beside the character's `IKSystem`.
class handsOnSurfaceIKSystem : public OnAnimatorIKComponent {
public:
    /// One ray of a hand's fan.
    struct multipleRayInfo {
        Ref<Transform> raycastTransform;  ///< The ray follows its forward axis.
        bool surfaceFound = false;
        Vec3 hitPoint;
        Vec3 hitNormal;
        float rayCastDistance = 0;  ///< Metres.
        bool raycastEnabled = true;
    };

    /// One hand: its rays, the pose on the surface and the smoothed pose it is at.
    struct handsToSurfaceInfo {
        std::string Name;
        Ref<Transform>
            raycastTransform;  ///< Near the shoulder; the elbow and the minimum distance are measured from it.
        bool useMultipleRaycast = false;
        List<multipleRayInfo> raycastTransformList;
        engine::IkHint IKHint = engine::IkHint::RightElbow;
        Vec3 elbowPosition;
        Vec3 currentElbowPosition;
        bool isRightHand = false;
        engine::IkGoal IKGoal = engine::IkGoal::RightHand;
        float handSurfaceOffset = 0;  ///< Metres added along the rays' average direction.
        float rayCastDistance = 0;
        float currentHandWeight = 0;
        float movementSpeed = 0;  ///< Fraction of the gap a second.
        float rotationSpeed = 0;
        float walkingMovementSpeed = 0;
        bool surfaceFound = false;
        bool useMinDistance = false;
        float minDistance = 0;  ///< A surface nearer the shoulder than this is ignored, metres.
        float currentDistance = 0;
        Vec3 multipleRaycastDirection;
        int numberOfSurfacesFound = 0;
        Vec3 multipleRaycastHitNormal;
        Vec3 multipleRaycastHitPoint;
        float handWeight = 0;  ///< 0 or 1.
        Vec3 handPosition;
        Quat handRotation;
        Vec3 currentHandPosition;
        Quat currentHandRotation;
        Ref<Transform> noSurfaceHandPosition;  ///< Where the hand rests without a surface.
        Ref<Transform> noSurfaceElbowPosition;
    };

    bool adjustHandsToSurfacesEnabled = true;
    LayerMask layerToAdjustHandsToSurfaces;
    float movementSpeedLerpSpeed = 2;
    float waitTimeAfterGroundToCheckSurface = 1.5f;  ///< Seconds the hands stay off after landing.
    float waitTimeAfterCrouchToCheckSurface = 1.5f;  ///< Seconds the hands stay off after a crouch.
    float weightLerpSpeed = 6;
    float maxHandsDistance = 3;  ///< Bound of each coordinate around the point a metre above the character, metres.
    float minMovingInputToUseWalkSpeed = 0.5f;
    float minIKWeightToUseWalkSpeed = 0.4f;
    List<handsToSurfaceInfo> handsToSurfaceInfoList;

    bool usingHands = false;  ///< The hub's, copied each step.
    bool adjustHandsPaused = false;
    bool smoothBusyDisableActive = false;  ///< The hands fade out instead of snapping while busy.
    bool handsCheckPausedWithDelayActive = false;
    bool showGizmo = false;
    Color gizmoColor = Color::white;
    float gizmoRadius = 0;

    Ref<engine::Animator> animator;
    Ref<IKSystem> IKManager;
    Ref<playerController> playerControllerManager;
    Ref<Transform> playerTransform;

    void updateOnAnimatorIKState() override;
    bool playerIsBusy();
    bool currentWeightInBothHandsEqualTo(float weightValue);
    void setWeightLerpSpeedValue(float newValue) { weightLerpSpeed = newValue; }
    void setOriginalWeightLerpSpeed() { weightLerpSpeed = originalWeightLerpSpeed; }
    void setAdjustHandsPausedState(bool state) { adjustHandsPaused = state; }
    void setSmoothBusyDisableActiveState(bool state) { smoothBusyDisableActive = state; }
    void setAdjustHandsToSurfacesEnabledState(bool state) { adjustHandsToSurfacesEnabled = state; }
    void setAdjustHandsToSurfacesEnabledStateFromEditor(bool state);
    void enableHandsCheckPausedWithDelayActive(float duration);
    void disableHandsCheckPausedWithDelayActive();
    /// Scene setup only.
    void updateComponent() {}

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    void copyCharacterState();
    void restHand(handsToSurfaceInfo& hand);
    void snapToRest(handsToSurfaceInfo& hand);
    void findSurface(handsToSurfaceInfo& hand);
    bool mustRest(const handsToSurfaceInfo& hand) const;
    void glide(handsToSurfaceInfo& hand);
    Routine pauseChecksFor(float duration);

    bool isThirdPersonView = false;
    bool isBusy = false;
    bool onGround = false;
    bool movingOnPlatformActive = false;
    bool dead = false;
    bool groundChecked = false;
    float lastTimeOnGround = 0;
    bool crouchingChecked = false;
    float lastTimeCrouch = 0;
    float currentMovementSpeed = 0;
    float originalWeightLerpSpeed = 0;
    bool crouching = false;
    Ref<Transform> rightHandTransform;
    Ref<Transform> leftHandTransform;
    int handsToSurfaceInfoListCount = 0;  ///< Records added after the start are left out.
    float minIKValue = 0.001f;
    RoutineHandle handsCheckPauseRoutine;
};

}  // namespace Velmora
