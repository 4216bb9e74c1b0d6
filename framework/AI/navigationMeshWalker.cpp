/*
 * Turns a destination into a move direction for a character whose body is moved elsewhere.
 * `startWalking` comes first and stops the agent from moving its own transform. Then
 * `updateCurrentNavMeshPath` plans, `overrideSpeedAndDestination` settles `navSpeed`,
 * `moveForPathStatus` scales the agent's velocity by it, and `scanForObstacles` can bend a
 * direction round obstacles. A jump is opened by `checkOffMeshLinkJump` and closed by
 * `landOrWaitForGround`, with `lookingPathAfterJump` marking the time between.
 */
#include "framework/AI/navigationMeshWalker.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Navigation/NavigationAgent.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RayHit.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

/// The seconds that a resume waits, which is at least a frame.
constexpr float resumeDelay = 0.0001f;
constexpr float pathLineWidth = 0.5f;
constexpr Color partialPathColor{1, 0.92156863f, 0.015686275f, 1};
/// The metres that the nearer rays of the obstacle scan measure from.
constexpr float farObstacle = 3;
/// Seconds after a jump before a landing counts.
constexpr float landingDelay = 0.6f;
/// A jump whose body has moved less than this many metres for `restBeforeLanding` seconds has come to rest, on
/// ground or not: hooked on a rim, where the ground check finds nothing under the middle of the body, it would
/// otherwise wait for a landing that never comes.
constexpr float restDistance = 0.02f;
constexpr float restBeforeLanding = 0.5f;
/// Metres from the end of a partial path at which the walker stops on it.
constexpr float partialPathStopDistance = 2;

}  // namespace

navigationMeshWalker::navigationMeshWalker() = default;
navigationMeshWalker::~navigationMeshWalker() = default;

void navigationMeshWalker::setCharacterStates(bool attackValue, bool followValue, bool waitValue, bool hideValue) {
    attacking = attackValue;
    following = followValue;
    waiting = waitValue;
    hiding = hideValue;
}

void navigationMeshWalker::enableCustomNavMeshSpeed(float newValue) {
    useCustomNavMeshSpeed = true;
    customNavMeshSpeed = newValue;
}

void navigationMeshWalker::disableCustomNavMeshSpeed() {
    useCustomNavMeshSpeed = false;
}

void navigationMeshWalker::enableCustomMinDistance(float newValue) {
    useCustomMinDistance = true;
    customMinDistance = newValue;
}

void navigationMeshWalker::disableCustomMinDistance() {
    useCustomMinDistance = false;
}

// Path upkeep

bool navigationMeshWalker::updateCurrentNavMeshPath(Vec3 point) {
    // Measured from the point last planned to, so small shifts of a moving target add up. With the
    // defaults, a point 0.4 m away asked for 0.2 s after planning reuses the corners, while one
    // 1.5 m away is planned at once.
    const bool nearLastPoint = distance(point, lastPathTargetPosition) <= maxDistanceToRecalculatePath;
    if (nearLastPoint && !pathCorners.empty() && Time::now() - lastTimeCalculatePath < calculatePathRate) return true;

    lastPathTargetPosition = point;
    // Comes before `findPath`, because both branches of this call put the agent's object on the
    // character first.
    setAgentDestination(point);
    currentNavMeshPath = agent->findPath(point);
    currentNavMeshPathStatus = currentNavMeshPath->status;
    pathCorners = currentNavMeshPath->corners;
    lastTimeCalculatePath = Time::now();
    return currentNavMeshPath->exists();
}

void navigationMeshWalker::setAgentDestination(Vec3 point) {
    const bool nearLastPoint = distance(point, lastTargetPosition) <= maxDistanceToRecalculatePath;
    // This limit has its own point and time, apart from those of the path. A skipped destination
    // still moves the agent's object, which would otherwise stay behind the character.
    if (nearLastPoint && Time::now() - lastTimeUpdateNavMeshPosition < updateNavMeshPositionRate) {
        placeAgentOnCharacter();
        return;
    }
    // The flag keeps this warp to the first destination handed over; later ones just set the
    // object's position.
    if (!warpPositionAssigned) {
        warpAgentToCharacter();
        warpPositionAssigned = true;
    }
    lastTargetPosition = point;
    placeAgentOnCharacter();
    agent->setDestination(point);
    lastTimeUpdateNavMeshPosition = Time::now();
}

void navigationMeshWalker::recalculatePath() {
    if (agent->isActiveAndEnabled()) agent->setStopped(false);
}

void navigationMeshWalker::jumpEnded() {
    agent->setEnabled(true);
    agent->completeLink();
    agent->setStopped(false);
    // The agent crosses the links that fail the jump's tests by itself again.
    agent->crossesLinks = agentCrossedLinks;
    lookingPathAfterJump = false;
    navMeshPaused = false;
    // Comes after `completeLink`, so that the agent ends up where the character really landed and
    // not at the link's end.
    warpAgentToCharacter();
}

Ref<Transform> navigationMeshWalker::walkerTransform() const {
    return Ref<Transform>(transform());
}

Vec3 navigationMeshWalker::walkerPosition() const {
    return walkerTransform()->position();
}

void navigationMeshWalker::startWalking() {
    if (showPathRenderer) {
        makePathLine();
        showPathLine(false);
    }
    // Whatever the switch holds at this moment is what `setOriginalUseDynamicObstacleDetection`
    // brings back later.
    originalUseDynamicObstacleDetection = useDynamicObstacleDetection;
    agent->movesTransform = false;
    agent->turnsTransform = false;
}

void navigationMeshWalker::placeAgentOnCharacter() {
    Transform& place = agent->transform();
    const Vec3 position = walkerPosition();
    if (place.position() != position) place.setPosition(position);
}

void navigationMeshWalker::warpAgentToCharacter() {
    agent->warp(walkerPosition());
}

void navigationMeshWalker::stopFollowing() {
    // Repeated calls do nothing until `followingTarget` is set again. Only the agent's own path is
    // dropped; `pathCorners` and the planned path stay.
    if (!followingTarget) return;
    if (agent->isActiveAndEnabled()) agent->resetPath();
    followingTarget = false;
}

void navigationMeshWalker::stopAgent(bool warpFirst) {
    // A second call finds the agent switched off and returns, so `warpFirst` matters only in the
    // call that does the stopping.
    if (!agent || !agent->isActiveAndEnabled()) return;
    if (warpFirst) warpAgentToCharacter();
    agent->setStopped(true);
    agent->setEnabled(false);
}

void navigationMeshWalker::resumeAgent() {
    if (!agent || agent->enabled()) return;
    agent->setEnabled(true);
    startResumeCheck();
}

bool navigationMeshWalker::landOrWaitForGround() {
    // Ground contact right after take-off must not end the jump: for one at 10.0 s, `onGround` at
    // 10.3 s is ignored and counts only after 10.6 s. The rest check runs only past that delay and
    // off the ground, so a body that has moved since take-off needs another 0.5 s of stillness.
    if (lookingPathAfterJump && Time::now() > lastTimeJumpDetected + landingDelay && (onGround || jumpCameToRest())) {
        lookingPathAfterJump = false;
        jumpEnded();
    }
    if (!checkingToResumeNavmesh) return false;
    if (onGround) {
        agent->setStopped(false);
        checkingToResumeNavmesh = false;
    }
    return true;
}

bool navigationMeshWalker::jumpCameToRest() {
    const Vec3 position = walkerPosition();
    // Compares with the place where the rest began, not with the last frame, so a slow slide is
    // still noticed: at 0.8 cm a frame, the third frame is 2.4 cm away and restarts the wait.
    if (distance(position, jumpRestPosition) > restDistance) {
        jumpRestPosition = position;
        jumpRestSince = Time::now();
    }
    return Time::now() - jumpRestSince >= restBeforeLanding;
}

void navigationMeshWalker::startResumeCheck() {
    restart(resumeRoutine, resumeAfterAFrame());
}

Routine navigationMeshWalker::resumeAfterAFrame() {
    co_await seconds(resumeDelay);
    if (agent->isActiveAndEnabled()) agent->setStopped(false);
    // Set after the wait and even if the agent was switched off meanwhile; from here
    // `landOrWaitForGround` holds the walker until `onGround` is true.
    checkingToResumeNavmesh = true;
}

// Jumps

bool navigationMeshWalker::checkOffMeshLinkJump(bool logLinkDistances) {
    // While a jump is open the link is not tested again, so one link cannot start a second jump
    // before the landing.
    if (!checkOffMeshLinkJumpsEnabled || lookingPathAfterJump || !agent->isOnLink()) return false;

    const LinkCrossing link = agent->currentLink();
    currentNavmeshOffLinkEndPos = link.end;
    const float straight = distance(link.start, link.end);
    // For ends at (0, 0, 0) and (3, 4, 0), straight is 5, horizontal 3 and vertical 4. Each test
    // that is switched on must pass; a single measure below its minimum leaves the link to the
    // agent.
    const float horizontal = distance(link.start.withY(0), link.end.withY(0));
    const float vertical = std::abs(link.end.y - link.start.y);
    if (logLinkDistances) Log::info("{} {} {}", straight, vertical, horizontal);

    if (checkDistanceOnOffMeshLink && straight < minDistanceOnOffMeshLink) return false;
    if (checkVerticalDistanceOnOffMeshLink && vertical < minVerticalDistanceOnOffMeshLink) return false;
    if (checkHorizontalDistanceOnOffMeshLink && horizontal < minHorizontalDistanceOnOffMeshLink) return false;

    lookingPathAfterJump = true;
    desiredVelocity = agent->desiredVelocity();
    // Saved for `jumpEnded` to restore. With crossing off, the agent does not travel over the link
    // by itself while the character is in the air.
    agentCrossedLinks = agent->crossesLinks;
    agent->crossesLinks = false;
    // With the default powers, a 5 m link gives 6 + 5 * 0.5 = 8.5, and a 20 m link would give 16
    // but is held at 15.
    if (adjustJumpPowerToDistance)
        playerControllerManager->jumpPower =
            std::clamp(regularJumpPower + straight * jumpMultiplierPercentage, 0.0f, maxJumpPower);
    // Both clocks start at take-off: one for the landing delay, the other for `jumpCameToRest`.
    lastTimeJumpDetected = jumpRestSince = Time::now();
    jumpRestPosition = walkerPosition();
    return true;
}

// Speed and path

float navigationMeshWalker::approachFactor(float distanceToTarget) {
    // Full speed from 20 m outwards, 0.5 at 10 m, and never below 0.1, which is reached at 2 m, so
    // the factor alone cannot halt the walker.
    return std::clamp(distanceToTarget / 20, 0.1f, 1.0f);
}

void navigationMeshWalker::overrideSpeedAndDestination(Vec3& destination, bool keepSpeed) {
    // The order sets the priority, as later lines overwrite earlier ones. For an enemy with a
    // custom speed of 0.5, `navSpeed` becomes 1, then 0.5, and 1 again during a jump. For a
    // friendly character it keeps the value it had before the call.
    if ((!targetIsFriendly || targetIsObject) && !keepSpeed) navSpeed = 1;
    if (useCustomNavMeshSpeed) navSpeed = customNavMeshSpeed;
    if (lookingPathAfterJump) {
        destination = currentNavmeshOffLinkEndPos;
        navSpeed = 1;
    }
}

std::optional<Vec3> navigationMeshWalker::moveForPathStatus() {
    switch (currentNavMeshPathStatus) {
        case PathStatus::Complete: desiredVelocity = agent->desiredVelocity(); return desiredVelocity * navSpeed;
        case PathStatus::Partial: {
            desiredVelocity = agent->desiredVelocity();
            const bool farFromEnd =
                !pathCorners.empty() && distance(walkerPosition(), pathCorners.back()) > partialPathStopDistance;
            // Zero is a definite order to stand still, unlike the empty result for an invalid
            // path. A partial path without corners also counts as its end.
            return farFromEnd ? desiredVelocity * navSpeed : Vec3::zero;
        }
        case PathStatus::Invalid: break;
    }
    return std::nullopt;
}

// Obstacles

Vec3 navigationMeshWalker::turned(Vec3 direction, float degrees) const {
    // Needs `currentUp`, which `scanForObstacles` sets first. For an upright character the angles
    // are (0, degrees, 0), a plain yaw in which positive values turn right.
    return Quat::euler(currentUp * degrees) * direction;
}

void navigationMeshWalker::scanForObstacles(Vec3 input, const obstacleTurns& turns, bool normalizeAvoidDirection,
                                            bool debugPrint) {
    const Ref<Transform> character = walkerTransform();
    currentUp = character->up();
    currentForward = character->forward();
    if (input == Vec3::zero) {
        newMoveDirection = Vec3::zero;
        return;
    }

    const Vec3 origin = walkerPosition() + currentUp;
    const auto hits = [&](Vec3 direction, float length) {
        return Physics::castRay(origin, direction, length, dynamicObstacleLayer);
    };

    // Works in two stages: five rays from the character's facing look for a first obstacle, and
    // once one is seen, the wider scan below runs on each call until it finds nothing.
    if (!obstacleDetected) {
        const bool seen = hits(currentForward, dynamicRaycastDistanceForward) ||
                          hits(turned(currentForward, 60), dynamicRaycastDistanceDiagonal) ||
                          hits(turned(currentForward, -60), dynamicRaycastDistanceDiagonal) ||
                          hits(turned(currentForward, 90), dynamicRaycastDistanceSides) ||
                          hits(turned(currentForward, -90), dynamicRaycastDistanceSides);
        if (!seen) {
            newMoveDirection = input;
            return;
        }
        obstacleDetected = true;
        // Frozen at the first sighting. The avoiding turn is applied to this direction each time,
        // so turns do not pile up from call to call.
        avoidDirection = normalizeAvoidDirection ? input.normalized() : input;
    }

    // The scan only ever sets these flags, so they must be cleared before each round.
    obstacleOnForward = obstacleOnRightForward = obstacleOnLeftForward = obstacleOnRight = obstacleOnLeft = false;
    numberOfObstacleDirectionDetected = 0;
    obstacleDistance = farObstacle;
    currentForward = pathCorners.empty() ? input.normalized() : (pathCorners.back() - walkerPosition()).normalized();
    const auto scan = [&](float degrees, float length, bool& flag) {
        const std::optional<RayHit> hit = hits(turned(currentForward, degrees), length);
        if (!hit) return;
        flag = true;
        ++numberOfObstacleDirectionDetected;
        // The forward ray goes first and sets the distance outright; the others can only lower it.
        // A side hit at 3.5 m still counts as an obstacle but leaves the distance at 3, which
        // selects `turns.beyond`.
        if (degrees == 0 || hit->distance < obstacleDistance) obstacleDistance = hit->distance;
    };
    scan(0, dynamicRaycastDistanceForward, obstacleOnForward);
    scan(45, dynamicRaycastDistanceAround, obstacleOnRightForward);
    scan(-45, dynamicRaycastDistanceAround, obstacleOnLeftForward);
    scan(90, dynamicRaycastDistanceAround, obstacleOnRight);
    scan(-90, dynamicRaycastDistanceAround, obstacleOnLeft);

    // Right is the default: only obstacles found solely on the right side send the character left.
    moveToRight = obstacleOnLeft || obstacleOnLeftForward || obstacleOnForward;
    if (numberOfObstacleDirectionDetected == 0) {
        obstacleDetected = false;
        if (debugPrint) Log::info("no obstacle detected");
        return;
    }

    // The limits run from wide to narrow and the last match wins. With the default turns, an
    // obstacle at 1.5 m goes from 30 to 45 to 65 degrees, or -65 when moving left.
    float angle = turns.beyond;
    if (obstacleDistance < 3) angle = turns.below3;
    if (obstacleDistance < 2) angle = turns.below2;
    if (obstacleDistance < 1) angle = turns.below1;
    if (!moveToRight) angle = -angle;
    newMoveDirection = turned(avoidDirection, angle);
    if (normalizeAvoidDirection) newMoveDirection = newMoveDirection.normalized();
    if (debugPrint) {
        Log::info("obstacle detected, moving to the right is {}", moveToRight ? "True" : "False");
        Log::info("avoid angle is {}", angle);
    }
}

// The path line

void navigationMeshWalker::makePathLine() {
    // A line set in the scene or already on the character is reused with its own width; only a
    // newly added one gets `pathLineWidth`.
    if (lineRenderer) return;
    const Ref<Transform> character = walkerTransform();
    lineRenderer = character->object().getComponent<LineRenderer>();
    if (lineRenderer) return;
    lineRenderer = Ref(character->object().addComponent<LineRenderer>([](LineRenderer& line) {
        line.setWidth(pathLineWidth);
        line.setColor(Color::white);
    }));
}

Color navigationMeshWalker::pathColor() const {
    switch (currentNavMeshPathStatus) {
        case PathStatus::Complete: return Color::white;
        case PathStatus::Partial: return partialPathColor;
        case PathStatus::Invalid: break;
    }
    return Color::red;
}

void navigationMeshWalker::updatePathLine() {
    if (!showPathRenderer) return;
    // Covers a `showPathRenderer` that was switched on after `startWalking` had run.
    makePathLine();
    showPathLine(followingTarget);
}

void navigationMeshWalker::showPathLine(bool visible) {
    if (!lineRenderer) return;
    lineRenderer->setEnabled(visible);
    if (!visible) return;
    lineRenderer->setColor(pathColor());
    lineRenderer->points = pathCorners;
}

}  // namespace Velmora
