/*
 * Turns entry to and exit from an animation state into messages sent through the animator. The
 * switch is read at each callback, so turning it off in between drops the exit message.
 */
#include "framework/EventSystem/animatorTriggerEnterExitEvent.h"

#include "engine/Animation/Animator.h"
#include "engine/Scene/Scene.h"
#include "framework/EventSystem/remoteAnimatorEventTriggerSystem.h"

namespace Velmora {

using namespace engine;

void animatorTriggerEnterExitEvent::onStateEnter(Animator& animator, const StateInfo&, int) {
    if (eventEnabled) animator.sendMessage(enterEventMessage, Argument(enterEventMessageParameter));
}

void animatorTriggerEnterExitEvent::onStateExit(Animator& animator, const StateInfo&, int) {
    if (eventEnabled) animator.sendMessage(exitEventMessage, Argument(exitEventMessageParameter));
}

}  // namespace Velmora
