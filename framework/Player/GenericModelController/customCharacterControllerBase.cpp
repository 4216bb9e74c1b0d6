/*
 * Switches an alternative body on or off by its meshes and events, and forwards parameter writes
 * to the character's animator, which must be set before any of them runs.
 */
#include "framework/Player/GenericModelController/customCharacterControllerBase.h"

#include "engine/Animation/Animator.h"
#include "engine/Scene/Scene.h"
#include "framework/Others/sharedMoves.h"

namespace Velmora {

using namespace engine;

// A disabled body drops the request whole: flag, events and meshes all stay as they are.
void customCharacterControllerBase::setCharacterControllerActiveState(bool state) {
    if (!characterControllerEnabled) return;

    // Set before the events, so that their listeners read the new state; the meshes change after
    // them.
    characterControllerActive = state;
    if (useEventsOnStateChange) (state ? eventOnCharacterControllerActivated : eventOnCharacterControllerDeactivated)();
    fireIf(useEventToSendCharacterObjectOnStart,
           state ? eventToSendCharacterObjectOnStart : eventToSendCharacterObjectOnEnd, characterObject);

    // Empty slots are skipped, and a mesh already in the wanted state is not set again.
    for (int index = 0; index < characterMeshesList.count(); index++) {
        const Ref<SceneObject> mesh = characterMeshesList[index];
        if (mesh && mesh->active() != state) mesh->setActive(state);
    }
}

void customCharacterControllerBase::updateAnimatorFloatValue(int animatorID, float value) {
    mainAnimator->setFloat(animatorID, value);
}

// The damped write moves towards the value over `dampTime`, so it has to be repeated each frame to
// arrive.
void customCharacterControllerBase::updateAnimatorFloatValueLerping(int animatorID, float value, float dampTime,
                                                                    float deltaTime) {
    mainAnimator->setFloat(animatorID, value, dampTime, deltaTime);
}

void customCharacterControllerBase::updateAnimatorBoolValue(int animatorID, bool value) {
    mainAnimator->setBool(animatorID, value);
}

void customCharacterControllerBase::updateAnimatorIntegerValue(int animatorID, int value) {
    mainAnimator->setInt(animatorID, value);
}

}  // namespace Velmora
