#pragma once

#include "engine/Navigation/NavigationPath.h"
#include "framework/AI/AINavMeshMoveInfo.h"
#include "framework/Framework.h"

namespace engine {
class LineRenderer;
class NavigationAgent;
}  // namespace engine

namespace Velmora {

/// What an AI's navigation and the player's click-to-move share: a navigation-mesh agent that only plans, its path
/// kept up to date at a limited rate, jumps across the mesh's links, rays that steer round what the mesh does not
/// know, and the move record that the character's controller takes. Placed by itself it does nothing.
class navigationMeshWalker : public engine::Component {
public:
    navigationMeshWalker();
    ~navigationMeshWalker() override;

    // Path upkeep
    float maxDistanceToRecalculatePath = 1;  ///< Metres that a destination may move before a new path is planned.
    float updateNavMeshPositionRate = 0.5f;  ///< Least seconds between two agent destinations near one point.
    float calculatePathRate = 0.5f;  ///< Least seconds between two paths to near one point.
    bool smoothSpeedWhenCloseToTarget = true;  ///< Slows down on the way to a friendly character.

    // Stop distances, in metres, by the kind of target
    float minDistanceToFriend = 0;
    float minDistanceToEnemy = 0;
    float minDistanceToObjects = 0;

    // Jumps across the mesh's links
    bool checkOffMeshLinkJumpsEnabled = true;  ///< Jump over links instead of letting the agent cross them.
    bool checkDistanceOnOffMeshLink = false;
    float minDistanceOnOffMeshLink = 0;  ///< Metres between the ends, straight.
    bool checkHorizontalDistanceOnOffMeshLink = false;
    float minHorizontalDistanceOnOffMeshLink = 0;  ///< Metres between the ends on the ground plane.
    bool checkVerticalDistanceOnOffMeshLink = false;
    float minVerticalDistanceOnOffMeshLink = 0;  ///< Metres of height between the ends.
    bool adjustJumpPowerToDistance = true;
    float regularJumpPower = 6;
    float maxJumpPower = 15;
    float jumpMultiplierPercentage = 0.5f;  ///< Jump power added for each metre of the link.

    // Obstacles that the mesh does not know, found by rays
    bool useDynamicObstacleDetection = false;
    LayerMask dynamicObstacleLayer = LayerMask::none;
    float dynamicAvoidSpeed = 4;  ///< How fast the avoiding direction is taken up, per second.
    float dynamicRaycastDistanceForward = 3;  ///< Metres.
    float dynamicRaycastDistanceDiagonal = 0.5f;
    float dynamicRaycastDistanceSides = 1;
    float dynamicRaycastDistanceAround = 4;

    bool showGizmo = false;
    bool showPathRenderer = false;  ///< Draws the path while it is followed.

    // References, set in the scene
    Ref<engine::NavigationAgent> agent;  ///< On an object of its own; it only plans, the controller moves.
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Transform> rayCastPosition;  ///< Its forward is where the character looks.
    Ref<engine::LineRenderer> lineRenderer;  ///< The path line, made when first needed.

    // Target and state
    bool targetIsFriendly = false;
    bool targetIsObject = false;
    bool navMeshPaused = false;
    bool followingTarget = false;  ///< On its way to a destination.
    bool checkingToResumeNavmesh = false;  ///< Resumed, and waiting for the ground.
    bool onGround = false;
    bool attacking = false;
    bool following = false;
    bool waiting = false;
    bool hiding = false;
    float navSpeed = 1;  ///< The speed factor of this frame.
    float currentMinDistance = 0;  ///< Metres.
    bool useCustomMinDistance = false;
    float customMinDistance = 0;  ///< Metres.
    bool useCustomNavMeshSpeed = false;
    float customNavMeshSpeed = 1;

    // Path
    std::optional<engine::NavigationPath> currentNavMeshPath;  ///< The last one planned.
    engine::PathStatus currentNavMeshPathStatus = engine::PathStatus::Invalid;
    List<Vec3> pathCorners;
    Vec3 lastPathTargetPosition;
    float lastTimeCalculatePath = 0;
    Vec3 lastTargetPosition;
    float lastTimeUpdateNavMeshPosition = 0;
    bool warpPositionAssigned = false;

    // Jump
    bool lookingPathAfterJump = false;  ///< From the jump until the landing.
    float lastTimeJumpDetected = 0;
    Vec3 currentNavmeshOffLinkEndPos;
    Vec3 desiredVelocity;
    bool agentCrossedLinks = true;  ///< Whether the agent crossed links by itself before the jump.

    // Obstacles
    bool originalUseDynamicObstacleDetection = false;
    bool obstacleDetected = false;
    Vec3 avoidDirection;  ///< The move direction when the obstacle was first seen.
    bool moveToRight = false;
    bool obstacleOnForward = false;
    bool obstacleOnRightForward = false;
    bool obstacleOnLeftForward = false;
    bool obstacleOnRight = false;
    bool obstacleOnLeft = false;
    int numberOfObstacleDirectionDetected = 0;
    float obstacleDistance = 0;  ///< Metres to the nearest obstacle of the scan round about.
    Vec3 newMoveDirection;
    Vec3 currentMoveDirection;
    Vec3 currentUp;
    Vec3 currentForward;

    // Output
    AINavMeshMoveInfo AIMoveInput;
    Vec3 currentMovementDirection;  ///< The last move, before any walk speed.

    // Character states, kept for other components
    void setCharacterStates(bool attackValue, bool followValue, bool waitValue, bool hideValue);
    bool isCharacterAttacking() const { return attacking; }
    bool isCharacterFollowing() const { return following; }
    bool isCharacterWaiting() const { return waiting; }
    bool isCharacterHiding() const { return hiding; }

    bool isFollowingTarget() const { return followingTarget; }
    Vec3 getCurrentMovementDirection() const { return currentMovementDirection; }

    // Distances and speeds
    void enableCustomNavMeshSpeed(float newValue);
    void disableCustomNavMeshSpeed();
    void enableCustomMinDistance(float newValue);
    void disableCustomMinDistance();
    void setUseDynamicObstacleDetectionState(bool state) { useDynamicObstacleDetection = state; }
    void setOriginalUseDynamicObstacleDetection() { useDynamicObstacleDetection = originalUseDynamicObstacleDetection; }

    // Path upkeep
    /// Plans to `point` unless a path to near it is fresh; answers whether there is a path, partial or whole.
    bool updateCurrentNavMeshPath(Vec3 point);
    /// Hands `point` to the agent unless it had one near it a moment ago, and puts the agent on the character.
    void setAgentDestination(Vec3 point);
    /// Lets a stopped agent go on.
    void recalculatePath();

    // Jumps
    void jumpStart() {}
    /// Puts the agent at the end of the link and lets it walk on from where the character landed.
    void jumpEnded();
    void setOnGroundState(bool state) { onGround = state; }

protected:
    /// Metres above the target that the walker heads for, so that the point lies on the mesh's side of the ground.
    static constexpr float positionOffset = 0.1f;
    /// A move shorter than this, in the controller's units, is none.
    static constexpr float shortestMove = 0.01f;

    /// The character's transform, which each subclass names in its own way.
    virtual Ref<Transform> walkerTransform() const;
    Vec3 walkerPosition() const;

    /// At the start, once the character is known: the path line made and hidden, the obstacle switch kept, and the
    /// agent set to plan only, since the controller's physics moves the character.
    void startWalking();
    /// Puts the agent's object where the character stands.
    void placeAgentOnCharacter();
    void warpAgentToCharacter();
    /// Drops the path of the agent, if it still walked to somewhere.
    void stopFollowing();
    /// Stops and switches off a working agent, first putting it where the character stands when `warpFirst`.
    void stopAgent(bool warpFirst);
    /// Switches a stopped agent on again: after a frame it goes on, once the character is on the ground.
    void resumeAgent();
    /// Ends a jump once the character has landed, or come to rest where the ground check finds no ground, and lets a
    /// resumed agent go on once the character is on the ground. Answers true while a resume waits for the ground and
    /// in the frame that it ends; the frame ends there.
    bool landOrWaitForGround();

    /// The speed factor on the way to the target: slower the nearer a friendly character.
    static float approachFactor(float distanceToTarget);
    /// Full speed unless approaching a friendly character or `keepSpeed`, the custom speed over either, and during a
    /// jump the link's end at full speed.
    void overrideSpeedAndDestination(Vec3& destination, bool keepSpeed);
    /// The move that the last path's status asks for: along the agent's velocity, none within 2 m of the end of a
    /// partial path, and nothing at all for an invalid one.
    std::optional<Vec3> moveForPathStatus();
    /// Answers whether it jumped over the link that the agent stands on. `logLinkDistances` logs its three distances.
    bool checkOffMeshLinkJump(bool logLinkDistances);

    /// The turn, in degrees, away from an obstacle by how near the nearest is.
    struct obstacleTurns {
        float beyond = 30;
        float below3 = 45;
        float below2 = 65;
        float below1 = 85;
    };
    /// Casts the rays of the obstacle scan from the character and turns `input` round what they hit, into
    /// `newMoveDirection`; a zero input makes it zero. `normalizeAvoidDirection` is click-to-move's way.
    void scanForObstacles(Vec3 input, const obstacleTurns& turns, bool normalizeAvoidDirection, bool debugPrint);
    Vec3 turned(Vec3 direction, float degrees) const;

    /// The path line: shown in the status's colour through the corners, or hidden.
    void showPathLine(bool visible);
    /// With `showPathRenderer`, the line shown while following and hidden otherwise.
    void updatePathLine();
    void makePathLine();
    Color pathColor() const;

    RoutineHandle resumeRoutine;

private:
    Vec3 jumpRestPosition;  ///< Where the character was when it last moved during the jump.
    float jumpRestSince = 0;

    /// Whether the character has stayed where it is for a while during the jump.
    bool jumpCameToRest();
    void startResumeCheck();
    Routine resumeAfterAFrame();
};

}  // namespace Velmora
