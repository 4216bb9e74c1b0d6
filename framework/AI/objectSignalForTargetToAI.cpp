/*
 * Sends noises from this object in a routine that wakes after each physics step. When all AIs are
 * addressed, it repeats at the set rate until stopped. When a single AI is addressed,
 * `checkToDetectAI` stores the one found, and `calledAIFollowsThis` then decides whether it must
 * be called again.
 */
#include "framework/AI/objectSignalForTargetToAI.h"

#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/Health/applyDamage.h"

namespace Velmora {

using namespace engine;

namespace {

// The AI counts as arrived within this distance of the object.
constexpr float reachedDistance = 0.5f;

}  // namespace

void objectSignalForTargetToAI::onStart() {
    if (activateDetectionAtStart) activateSignalWithRate();
}

void objectSignalForTargetToAI::activateSignalWithRate() {
    restart(signalRoutine, signalWithRate());
}

void objectSignalForTargetToAI::stopActivateSignalWithRate() {
    signalRoutine.stop();
}

Vec3 objectSignalForTargetToAI::noisePosition() const {
    return transform().position() + Vec3::up;
}

void objectSignalForTargetToAI::checkToDetectAI() {
    lastTimeSignalSent = Time::now();
    if (!checkToSendToSingleAI) {
        applyDamage::sendNoiseSignal(rangeToDetectAI, noisePosition(), layerDetection, 0, true, false, noiseID);
        return;
    }
    currentAIDetected = applyDamage::sendNoiseSignalToClosestAI(rangeToDetectAI, noisePosition(), layerDetection, 0,
                                                                true, false, noiseID);
    // Both references are replaced on every call, with null when no AI was found, so they never
    // belong to an earlier AI.
    currentFindObjectivesSystem = currentAIDetected ? currentAIDetected->getComponent<findObjectivesSystem>() : nullptr;
    currentAINavMesh = currentAIDetected ? currentAIDetected->getComponent<AINavMesh>() : nullptr;
    singleAIDetected = static_cast<bool>(currentAIDetected);
}

bool objectSignalForTargetToAI::calledAIFollowsThis() const {
    if (!currentAINavMesh) return false;
    const AINavMesh& navigation = *currentAINavMesh;
    if (!navigation.currentTarget) return false;
    if (navigation.currentTarget == Ref(transform())) return navigation.followingTarget;

    // The AI walks to a noise's point on the ground under it and lingers there: while it checks the noise made
    // here, on its way or arrived, it has come.
    if (!currentFindObjectivesSystem || !currentFindObjectivesSystem->checkingNoiseActive) return false;
    if (navigation.currentTarget != currentFindObjectivesSystem->emptyTargetPositionTransform) return false;
    Vec3 offset = navigation.currentTarget->position() - noisePosition();
    // The noise is made one metre above the object while the AI's point lies on the ground, so the
    // height alone would exceed the half metre allowed.
    offset.y = 0;
    return offset.length() <= reachedDistance;
}

Routine objectSignalForTargetToAI::signalWithRate() {
    while (true) {
        co_await afterPhysicsStep();
        // An AI that is gone or has no `AINavMesh` cannot be followed, so the search goes back to
        // the timed rate.
        if (singleAIDetected && (!currentAIDetected || !currentAINavMesh)) singleAIDetected = false;
        if (!singleAIDetected) {
            if (Time::now() > lastTimeSignalSent + sendDetectionSignalRate) checkToDetectAI();
            continue;
        }
        if (!calledAIFollowsThis()) {
            // The rate is not consulted here: the call is repeated after each physics step until
            // the AI comes or none is found.
            checkToDetectAI();
            continue;
        }
        const float distance = (currentAIDetected->transform().position() - transform().position()).length();
        // Ends the routine for good; only `activateSignalWithRate` starts it again. Without
        // `disableSignalOnceAIReached` it keeps watching and calls again if the AI turns away.
        if (disableSignalOnceAIReached && distance <= reachedDistance) co_return;
    }
}

}  // namespace Velmora
