#pragma once

#include <optional>

#include "framework/AI/navigationMeshWalker.h"

namespace Velmora {

/// Moves an AI character over the navigation mesh by feeding its controller: it follows, attacks, flees from or waits
/// for the target that the AI's brain gives it, jumps across the mesh's links, keeps its distance to a partner or
/// guides one to a place, and can be paused. Put it on the character, with a `NavigationAgent` on an object of its
/// own (speed 1: the agent's velocity is the controller's input), and the character's controller and camera rig.
class AINavMesh : public navigationMeshWalker {
public:
    AINavMesh();
    ~AINavMesh() override;

    // Speed
    float walkSpeed = 1;  ///< Scales every move written to the record.
    float originalAIWalkSpeed = 1;
    float patrolSpeed = 0;  ///< The speed factor while patrolling.

    // Path
    bool getClosestPositionIfTargetCantBeReached = true;  ///< Heads for the nearest point of the mesh it can reach.

    // Distances, in metres
    float originalMinDistanceToFriend = 0;
    float originalMinDistanceToEnemy = 0;
    float minDistanceToMoveBack = 0;  ///< Nearer than this it steps back from the target.
    bool useMinDistanceOffsetItTargetReached = false;
    float currentDistanceToTargetOffset = 0;  ///< Added to the stop distance once it was reached, until it sets off.
    float minDistanceToTargetNotVisibleMultiplier =
        0.5f;  ///< Of the stop distance, once, after `enableHalfMinDistance`.
    float minDistanceToTargetNotVisibleClamp = 1.5f;  ///< ...but not below this.
    float minDistanceToRunFromTarget = 10;  ///< How far ahead of itself a fleeing AI heads.

    // Standing on the crosshair of a player it attacks
    /// Within this many metres of a player who aims and whom it attacks, the AI comes round to stand on the line of
    /// his crosshair at its stop distance, rather than where it came in: an over-the-shoulder camera looks past
    /// whoever stands straight in front of his body. 0 leaves it where it arrives.
    float standOnCrosshairLineWithin = 0;
    /// Metres in front of the player's body that the place keeps at least, where the stop distance is shorter than
    /// the camera's offset to the side and no point of the line lies at that distance.
    float crosshairLinePlaceAhead = 0.5f;
    float crosshairLineTolerance = 0.35f;  ///< Metres off the place before the AI walks over to it again.

    // Look
    bool ignoreLookAtTargetDirection = false;  ///< Neither `lookAtTaget` nor a pause touch the record's look.

    // Initial target
    bool setInitialTarget = false;  ///< Taken on the first frame that it is not paused.
    bool setMainPlayerAsTarget = false;
    Ref<Transform> initialTargetTransform;

    // Partner
    bool checkToLeaveSpaceToPartner = false;  ///< Steps aside when the partner that it follows comes too near.
    float minDistanceWithPartner = 0;  ///< Metres.
    float maxDistanceToReturnWithPartner = 0;  ///< Metres.
    bool addAIAsPlayerPartner = true;  ///< Tells the partner's friend list, by remote event.
    std::string addAIToFriendListManagerEventName = "Add AI To Friend List Manager";
    std::string removeAIToFriendListManagerEventName = "Remove AI From Friend List Manager";

    // Guiding a partner to a place
    float maxDistanceToPartnerWhenGuidingHim = 10;  ///< Metres; farther, the guide waits.
    float targetToGuideOutOfRangeLerpSpeed = 10;  ///< How fast the waiting guide comes to a halt.
    float distanceOffsetToSetGuideBackToRange = 1;  ///< Metres inside the range that the partner must come back.
    bool returnToTargetToGuideWhenOutOfRange = false;
    float maxDistanceToReturnToTargetToGuide = 0;  ///< Metres; farther, the guide walks back to the partner.

    // Obstacles, in degrees of turn for one nearer than 3, 2 and 1 metres
    float minObstacleRotation = 45;
    float mediumObstacleRotation = 65;
    float maximumObstacleRotation = 85;

    // Events
    CallbackList<> eventToPauseAI;
    CallbackList<> eventToResumeAI;
    CallbackList<> eventOnPartnerFound;
    CallbackList<> eventOnDeath;
    CallbackList<> eventOnAlive;

    // Debug
    bool showDynamicObstacleDebugPrint = false;
    bool showMoveInputDebugPrint = false;

    Ref<SceneObject> characterObject;  ///< The character; its own object when not set.

    // Target and mode
    Ref<Transform> currentTarget;
    bool patrolling = false;
    bool patrollingPaused = false;
    bool runFromTarget = false;  ///< Flees from the target.
    bool moveNavMeshPaused = false;  ///< The move is held at zero while the path is still kept.
    bool pauseMovementToTarget = false;  ///< Every move written is zero.
    bool strafeModeActive = false;
    bool calculateMoveValueWithDirectionToTargetActive = false;

    // Following
    bool moveToTargetActive = false;  ///< Farther than the stop distance this frame.
    bool rangeToTargetReached = false;
    float currentDistanceToTarget = 0;  ///< Metres.
    bool useHalfMinDistance = false;  ///< For one frame.

    // Positions of the frame
    Vec3 currentPosition;
    Vec3 targetCurrentPosition;
    Vec3 targetTransformUp;
    Vec3 currentTargetPosition;  ///< The destination of the frame.
    Vec3 currentDestinationPosition;  ///< What the path upkeep is given.
    Vec3 samplePosition;  ///< The nearest reachable point, while in use.
    bool usingSamplePosition = false;
    Vec3 targetOffset;
    bool canReachCurrentTarget = false;  ///< The last path was complete.
    bool goingToCrosshairLine = false;  ///< Walking to the place on the target's crosshair line.

    // Resume and life
    bool AIDead = false;
    bool initialTargetChecked = false;

    // Partner and step-aside
    Ref<Transform> partner;
    bool partnerLocated = false;
    bool followingPartner = false;
    bool leavingSpaceToPartner = false;
    Ref<remoteEventSystem> partnerRemoteEventSystem;
    Ref<Transform> temporalTargetPositionTransform;  ///< The step-aside point, made when first needed.

    // Guiding
    bool guidingPartnerActive = false;
    Ref<Transform> currentPositionTransformToGuide;
    bool partnerToGuideOnRange = false;
    float currentDistanceToPartnerToGuide = 0;
    bool checkForPartnerToGuidDistance = false;
    bool returningToTargetToGuideActive = false;
    Vec3 lastMoveDirection;

    // Targets and modes
    void setTarget(Ref<Transform> newTarget) {
        currentTarget = newTarget;
        rangeToTargetReached = false;
    }
    /// A friendly target ends attacking, following, waiting and hiding.
    void setTargetType(bool isFriendly, bool isObject);
    /// With `setAvoidTargetState(true)` it flees from the transform.
    void avoidTarget(Ref<Transform> targetToAvoid) { setTarget(targetToAvoid); }
    void setAvoidTargetState(bool state) { runFromTarget = state; }
    virtual void removeTarget();
    void attack(Ref<Transform> newTarget);
    void follow(Ref<Transform> newTarget);
    /// The transform is not used: it waits where it is.
    void wait(Ref<Transform> newTarget);
    void hide(Ref<Transform> newTarget);
    /// Not while the patrol is paused.
    void setPatrolTarget(Ref<Transform> newTarget);
    void setPatrolState(bool state) { patrolling = state; }
    void setPatrolPauseState(bool state) { patrollingPaused = state; }
    bool isPatrolPaused() const { return patrollingPaused; }
    void setPatrolSpeed(float value) { patrolSpeed = value; }
    void setFollowingTargetState(bool state) { followingTarget = state; }
    Ref<Transform> getCurrentTarget() const { return currentTarget; }
    bool anyTargetToReach() const { return static_cast<bool>(currentTarget); }

    // Distances and speeds
    void setExtraMinDistanceState(bool state, float extraDistance);
    void setDistanceToEnemy(float value);
    void resetCustomSpeedAndDistanceValues();
    /// The next frame's stop distance is shortened, once.
    void enableHalfMinDistance() { useHalfMinDistance = true; }
    void setUseMinDistanceOffsetItTargetReachedState(bool state) { useMinDistanceOffsetItTargetReached = state; }
    void setAIWalkSpeed(float value) { walkSpeed = value; }
    /// The value is not used: it restores the walk speed of the start.
    void setOriginalAIWalkSpeed(float value);
    void setMinDistanceToEnemyFromEditor(float value);
    void updateComponent() {}

    // Partner and guiding
    void partnerFound(Ref<Transform> currentPartner);
    void setPartnerFoundInfo(Ref<Transform> currentPartner);
    void removeFromPartnerList();
    void removePartner();
    Ref<Transform> getCurrentPartner() const { return partner; }
    void setGuidingPartnerActiveState(bool state);

    // Pause, death and overrides
    /// Stops the agent, or resumes it; a dead AI is not resumed.
    void pauseAI(bool state);
    void startOverride() { pauseAI(true); }
    void stopOverride() { pauseAI(false); }
    void overrideTurretControlState(bool state) { pauseAI(state); }
    void setNavmeshPausedState(bool state) { navMeshPaused = state; }
    void setPauseMoveNavMeshState(bool state) { moveNavMeshPaused = state; }
    void setAIStateToDead();
    void setAIStateToAlive();
    bool isAIDead() const { return AIDead; }

    // Output and look
    /// Turns a wanted movement into the record, round obstacles, and hands it on.
    virtual void moveNavMesh(Vec3 moveInput, bool crouch, bool jump);
    /// Gives the record to the character's controller.
    virtual void updateAIControllerInputValues();
    /// Turns the camera rig to where the character looks.
    virtual void updateAICameraInputValues();
    void lookAtTaget(bool state);
    void setStrafeModeActiveState(bool state) { AIMoveInput.strafeModeActive = state; }
    void setCalculateMoveValueWithDirectionToTargetActiveState(bool state);
    void setResetVerticalCameraRotationActiveState(bool state);
    void setMinObstacleRotation(float value) { minObstacleRotation = value; }
    void setMediumObstacleRotation(float value) { mediumObstacleRotation = value; }
    void setMaximumObstacleRotation(float value) { maximumObstacleRotation = value; }

    // Queries
    bool getCanReachCurrentTargetValue() const { return canReachCurrentTarget; }
    /// Metres along the path from the character; -100 when not following or without a second corner.
    float getRemainingDistanceToTarget() const;
    /// Towards the next corner of the path; zero without one.
    Vec3 getMovementDirection();

protected:
    void onStart() override;
    void onUpdate() override;
    Ref<Transform> walkerTransform() const override;

private:
    void stopFollowingTarget();
    void takeInitialTarget();
    void keepGuideOnPlace();
    void stepAsideForPartner();
    bool tryStepAsidePoint(Vec3 candidate);
    /// Answers false when the AI arrived and the frame ends there.
    bool chooseDestinationAndSpeed(Vec3& destination);
    /// From the target to the character.
    Vec3 awayFromTarget() const;
    float stopDistance();
    /// The place on the line of the target player's crosshair, `reach` metres from him; none unless the target is
    /// a player who aims.
    std::optional<Vec3> placeOnCrosshairLine(float reach) const;
    /// The place on the crosshair's line, where the AI is near enough to a player whom it attacks.
    std::optional<Vec3> crosshairLinePlace() const;
    /// Answers true while the AI has yet to walk to the place.
    bool walkToCrosshairLine(Vec3 place);
    /// Metres within which the AI counts as arrived on the place.
    float crosshairLineArrival() const { return crosshairLineTolerance / 3; }
    /// Stands where it is; answers false for `chooseDestinationAndSpeed`.
    bool standStill();
    void keepPathToDestination(Vec3 destination);
    /// Where the nearest reachable point is looked for: the second-to-last corner of the path.
    Vec3 sampleProbe() const;
    void moveByPathStatus();
    Vec3 guidedMove(Vec3 move);
    Ref<Transform> stepAsideMarker();
};

}  // namespace Velmora
