/*
 * Feeds the movement code from a stored axis pair and couples the controller to its body once.
 * Callers set the pair through setCustomAxisValues, and both the player and the AI input hooks
 * hand out that same pair. The first enabling starts a routine that waits, activates the body,
 * gives the animator the body's graph and skeleton, and hides the character's own meshes.
 */
#include "framework/Player/GenericModelController/VLMCharacterController.h"

#include "engine/Animation/Animator.h"
#include "engine/Scene/Scene.h"
#include "framework/Player/GenericModelController/customCharacterControllerBase.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float enterBodyDelay = 0.3f;  ///< Seconds, so that the rig is set up before the body takes it over.

float rawAxis(float value) {
    return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f;
}
}  // namespace

void VLMCharacterController::setMainAxisValues() {
    setAxisValuesFromCode(customAxisValues);
}

void VLMCharacterController::setMainRawAxisValues() {
    setRawAxisValuesFromCode(customRawAxisValues);
}

// The pair stays in force until the next call, so stopping takes a call with zeros. An input of
// (0.3, -0.7) is stored as given, with (1, -1) as its raw form.
void VLMCharacterController::setCustomAxisValues(Vec2 newValue) {
    customAxisValues = newValue;
    customRawAxisValues = {rawAxis(newValue.x), rawAxis(newValue.y)};
}

void VLMCharacterController::setAIMainAxisValues() {
    setAxisValuesFromCode(customAxisValues);
}

void VLMCharacterController::setMainAIRawAxisValues() {
    setRawAxisValuesFromCode(customRawAxisValues);
}

void VLMCharacterController::updateOverrideInputValues(Vec2, bool) {
    // This body moves only on the pair given to setCustomAxisValues, so the navigation has no input to override.
}

void VLMCharacterController::onEnable() {
    if (characterInitialized) return;
    // Set before the wait, so that enabling again during or after it does not start a second
    // routine.
    characterInitialized = true;
    start(enterBodyLater());
}

Routine VLMCharacterController::enterBodyLater() {
    co_await seconds(enterBodyDelay);
    // The body has to be assigned by the time the wait ends.
    customCharacterControllerBase& body = *mainCustomCharacterControllerBase;
    // Activation precedes the ground update because a customCharacterAnimatorDriver resolves its
    // parameter ids here, and updateOnGroundValue may write with them.
    body.setCharacterControllerActiveState(true);
    body.updateOnGroundValue(isPlayerOnGround());
    setCustomCharacterControllerActiveState(true, mainCustomCharacterControllerBase);
    animator->setGraph(body.originalAnimatorController);
    animator->setSkeleton(body.originalAvatar);
    if (body.setCapsuleColliderValues) {
        setPlayerColliderCapsuleScale(body.capsuleColliderHeight);
        setPlayerCapsuleColliderDirection(body.capsuleColliderDirection);
        setPlayerColliderCapsuleCenter(body.capsuleColliderCenter);
        setPlayerCapsuleColliderRadius(body.capsuleColliderRadius);
    }
    setCharacterMeshObjectState(false);
    setCharacterMeshesListToDisableOnEventState(false);
}

}  // namespace Velmora
