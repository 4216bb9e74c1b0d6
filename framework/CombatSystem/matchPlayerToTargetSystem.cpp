#include "framework/CombatSystem/matchPlayerToTargetSystem.h"

#include <cmath>
#include <optional>

#include "engine/Physics/RayHit.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Health/applyDamage.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float noInput = 1e-10f;  ///< Below this squared length the movement stick counts as released.
constexpr float turnDone = 0.2f;  ///< Degrees left at which a turn has arrived.
constexpr float slideDone = 0.01f;  ///< Metres left at which a slide has arrived.
constexpr float overtime = 1;  ///< Seconds past its duration after which a slide gives up.
constexpr float contactGap = 0.01f;  ///< Metres kept between a sliding body and what it meets.

/// How far along `move` a body can go before it meets something solid, as a share of the move: 1 when nothing is in
/// the way, so that a slide stops against another body or a wall instead of carrying it into them.
float clearShare(const Rigidbody* body, Vec3 move) {
    const float length = move.length();
    if (!body || length <= 0) return 1;
    const std::optional<RayHit> hit = body->sweep(move, length + contactGap);
    if (!hit) return 1;
    return std::clamp((hit->distance - contactGap) / length, 0.0f, 1.0f);
}

bool within(float value, float low, float high) {
    return low < value && value < high;
}

/// The angle between two rotations in degrees, 0 for rotations that count as equal.
float angleBetween(Quat from, Quat to) {
    const float sameness = std::abs(dot(from, to));
    if (sameness > 0.999999f) return 0;
    return 2 * std::acos(std::min(sameness, 1.0f)) * 57.29578f;
}

}  // namespace

void matchPlayerToTargetSystem::activateMatchPosition(float customOffset) {
    if (!matchSystemEnabled || matchPositionPaused) return;
    if (!playerCheckInitialized) {
        playerCheckInitialized = true;
        if (addMainPlayerOnListForAI) findPlayerOnScene();
    }
    if (debugTargetToMatchTransform) {
        activateMatchPosition(debugTargetToMatchTransform, customOffset);
        return;
    }
    if (const Ref<Transform> target = chooseTarget()) activateMatchPosition(target, customOffset);
    if (charactersAround.empty()) {
        checkEventsOnTargetsChange(false);
        checkEventOnLastTargetRemoved();
    }
}

Ref<Transform> matchPlayerToTargetSystem::chooseTarget() {
    if (!mainCamera && mainPlayerCamera) mainCamera = mainPlayerCamera->getMainCamera();
    const Vec2 center = mainPlayerCamera ? mainPlayerCamera->getScreenCenter() : Vec2{};
    centerScreen = {center.x, center.y, 0};
    characterPosition = playerTransform->position();
    const bool freeCamera = mainPlayerCamera && mainPlayerCamera->isCameraTypeFree();
    Ref<Transform> directions = playerTransform;
    if (mainPlayerCamera) {
        const Ref<Transform> locked = mainPlayerCamera->getCurrentLockedCameraTransform();
        directions = freeCamera || !locked ? Ref(mainPlayerCamera->transform()) : locked;
    }

    Vec3 inputDirection;
    bool byInput = false;
    if (useMoveInputAsDirectionToClosestTarget && mainPlayerInputManager) {
        const Vec2 axis = mainPlayerInputManager->getPlayerRawMovementAxis();
        if (axis.lengthSquared() >= noInput) {
            byInput = true;
            inputDirection = (directions->forward() * axis.y + directions->right() * axis.x).normalized();
        }
    }

    // From the end, so that a tie goes to the candidate nearer the end of the list.
    Ref<Transform> winner;
    float best = std::numeric_limits<float>::infinity();
    const Vec3 up = playerTransform->up();
    for (int index = charactersAround.count() - 1; index >= 0; --index) {
        const Ref<Transform> candidate = charactersAround[index];
        if (!candidate || applyDamage::checkIfDead(Ref(candidate->object()))) {
            charactersAround.removeAt(index);
            continue;
        }
        const Vec3 position = candidate->position();
        float screenDistance = 0;
        if (mainCamera) {
            screenPoint = mainCamera->worldToScreen(position);
            screenDistance = (screenPoint - centerScreen).length();
        }
        float score = 0;
        if (byInput) {
            const Vec3 towards = projectOnPlane(position - characterPosition, up);
            score = std::abs(signedAngle(inputDirection, towards, up));
        } else {
            if (useMaxDistanceToCameraCenter && freeCamera && !(screenDistance < maxDistanceToCameraCenter)) continue;
            score = (position - characterPosition).length();
        }
        if (score < best) {
            best = score;
            winner = candidate;
        }
    }
    return winner;
}

void matchPlayerToTargetSystem::activateMatchPosition(Ref<Transform> targetToUse, float customOffset) {
    stopMovement();
    if (targetToUse) restart(movementCoroutine, slideToTarget(targetToUse, customOffset));
}

void matchPlayerToTargetSystem::stopMovement() {
    movementCoroutine.stop();
    movementActive = false;
}

Routine matchPlayerToTargetSystem::slideToTarget(Ref<Transform> target, float customOffset) {
    movementActive = true;
    Transform& player = *playerTransform;
    currentPlayerPosition = player.position();
    const Vec3 start = currentPlayerPosition;
    const Vec3 targetPosition = target->position();
    const Vec3 up = player.up();
    // A target straight above or below has no level direction: there is nothing to slide along.
    const Vec3 direction = projectOnPlane(targetPosition - start, up).normalized();
    if (direction == Vec3::zero) {
        movementActive = false;
        co_return;
    }
    const float turn = signedAngle(player.forward(), direction, up);
    const float distance = (targetPosition - start).length();
    const float offset = customOffset != 0 && !ignoreCustomPositionOffset ? customOffset
                         : useDistancePercentageAsOffset                  ? distance * positionOffsetPercentage
                                                                          : positionOffset;
    const float ownRadius = mainPlayerController ? mainPlayerController->characterRadius : 0;
    const Vec3 goal = start + direction * (distance - (offset + VLM_Utils::getCharacterRadius(target) + ownRadius));
    const Quat goalRotation = Quat::euler(player.eulerAngles() + up * turn);
    const float duration = (goal - start).length() / matchSpeed;

    const bool turnInRange = within(std::abs(turn), minAngleToMatchRotation, maxAngleToMatchRotation);
    const bool slides = within(distance, minDistanceToMatchPosition, maxDistanceToMatchPosition);
    const bool turns = slides ? turnInRange
                              : adjustRotationEvenIfNotMoved &&
                                    within(distance, minDistanceToMatchRotation, maxDistanceToMatchRotation) &&
                                    turnInRange;

    // The character's own body, swept along each step of the slide, keeps it out of what stands in the way.
    const Rigidbody* body = mainPlayerController ? mainPlayerController->getRigidbody().get() : nullptr;
    float progress = 0;
    float elapsed = 0;
    while (true) {
        const float frameTime = Time::delta();
        progress += glideStep(frameTime, duration);
        const float share = std::clamp(progress, 0.0f, 1.0f);
        bool blocked = false;
        if (slides) {
            const Vec3 step = (goal - player.position()) * share;
            const float clear = clearShare(body, step);
            blocked = clear < 1;
            player.setPosition(player.position() + step * clear);
        }
        if (turns) player.setRotation(slerp(player.rotation(), goalRotation, share));
        elapsed += frameTime;
        // Each motion that runs has to arrive; one that does not run is done from the start.
        const bool arrived = (!slides || (goal - player.position()).length() < slideDone) &&
                             (!turns || angleBetween(player.rotation(), goalRotation) < turnDone);
        // A slide held up by something in the way goes no farther; the turn still finishes.
        const bool done = arrived ||
                          (blocked && (!turns || angleBetween(player.rotation(), goalRotation) < turnDone)) ||
                          elapsed > duration + overtime || (!slides && !turns);
        co_await nextFrame();
        if (done) break;
    }
    movementActive = false;
}

void matchPlayerToTargetSystem::addCharacterAround(Ref<Transform> newCharacter) {
    if (!newCharacter || charactersAround.contains(newCharacter)) return;
    charactersAround.add(newCharacter);
    checkRemoveEmptyObjects();
    if (charactersAround.count() == 1) checkEventOnFirstTargetDetected();
    checkEventsOnTargetsChange(true);
    if (showDebugPrint) Log::debug("Adding target {}", newCharacter->object().name());
}

void matchPlayerToTargetSystem::removeCharacterAround(Ref<Transform> newCharacter) {
    if (newCharacter && charactersAround.remove(newCharacter) && showDebugPrint)
        Log::debug("Removing target {}", newCharacter->object().name());
    checkRemoveEmptyObjects();
    if (!charactersAround.empty()) return;
    checkEventsOnTargetsChange(false);
    checkEventOnLastTargetRemoved();
}

void matchPlayerToTargetSystem::findPlayerOnScene() {
    addCharacterAround(VLM_Utils::findMainPlayerTransformOnScene());
}

void matchPlayerToTargetSystem::checkRemoveEmptyObjects() {
    charactersAround.removeWhere([](const Ref<Transform>& character) { return !character; });
}

void matchPlayerToTargetSystem::checkEventOnFirstTargetDetected() {
    fireIf(useEventOnFirstTargetDetected, eventOnFirstTargetDetected);
}

void matchPlayerToTargetSystem::checkEventsOnTargetsChange(bool state) {
    if (!useEventsOnTargetsChange) return;
    state ? eventOnTargetsDetected() : eventOnTargetsRemoved();
}

void matchPlayerToTargetSystem::checkEventOnLastTargetRemoved() {
    fireIf(useEventOnLastTargetRemoved, eventOnLastTargetRemoved);
}

}  // namespace Velmora
