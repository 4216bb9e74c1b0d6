/*
 * Translates the controller's movement values into animator parameters, addressed by ids resolved
 * once from their names. Turning, forward motion, ground contact and input are sent on each
 * update, while the state number is written only when a jump, a fall or a landing changes it.
 * `currentState` remembers the last number written, and the jump and ground methods share it.
 */
#include "framework/Player/GenericModelController/customCharacterAnimatorDriver.h"

#include "engine/Animation/NameId.h"
#include "engine/Core/Time.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr int movingOnGroundState = 1;
constexpr int fallingState = 3;
}  // namespace

void customCharacterAnimatorDriver::initializeValues() {
    // Activation and a subclass's start may both call this; the first call wins, and names changed
    // later have no effect.
    if (valuesInitialized) return;
    horizontalAnimatorID = nameId(horizontalAnimatorName);
    verticalAnimatorID = nameId(verticalAnimatorName);
    stateAnimatorID = nameId(stateAnimatorName);
    groundedStateAnimatorID = nameId(groundedStateAnimatorName);
    movementAnimatorID = nameId(movementAnimatorName);
    valuesInitialized = true;
}

void customCharacterAnimatorDriver::updateCharacterControllerState() {
    // The smoothing advances by one physics step per call, so its speed holds only when this runs
    // at the physics rate.
    const float step = Time::physicsStep();
    updateAnimatorFloatValueLerping(horizontalAnimatorID, turnAmount, animatorTurnInputLerpSpeed, step);
    updateAnimatorFloatValueLerping(verticalAnimatorID, forwardAmount, animatorForwardInputLerpSpeed, step);
    updateAnimatorBoolValue(groundedStateAnimatorID, onGround);
    updateAnimatorBoolValue(movementAnimatorID, playerUsingInput);
}

void customCharacterAnimatorDriver::activateJumpAnimatorState() {
    updateAnimatorIntegerValue(stateAnimatorID, jumpState);
    // Recorded so that the following loss of ground does not count as walking off an edge.
    currentState = jumpState;
}

// Repeating the same value writes nothing new. From state 1, false leads to 3 and a later true
// back to 1.
void customCharacterAnimatorDriver::updateOnGroundValue(bool state) {
    onGround = state;
    // A jump keeps its state in the air; only walking off an edge starts the fall.
    if (currentState == movingOnGroundState && !state) {
        updateAnimatorIntegerValue(stateAnimatorID, fallingState);
        currentState = fallingState;
    } else if (currentState != movingOnGroundState && state) {
        updateAnimatorIntegerValue(stateAnimatorID, movingOnGroundState);
        currentState = movingOnGroundState;
    }
}

void customCharacterAnimatorDriver::setCharacterControllerActiveState(bool state) {
    customCharacterControllerBase::setCharacterControllerActiveState(state);
    // Covers a body activated before its start has run.
    if (state) initializeValues();
}

}  // namespace Velmora
