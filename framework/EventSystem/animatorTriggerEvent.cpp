/*
 * Answers entry to an animation state with either a named remote event or a message, with or
 * without a text.
 */
#include "framework/EventSystem/animatorTriggerEvent.h"

#include "engine/Animation/Animator.h"
#include "engine/Scene/Scene.h"
#include "framework/EventSystem/remoteAnimatorEventTriggerSystem.h"

namespace Velmora {

using namespace engine;

void animatorTriggerEvent::onStateEnter(Animator& animator, const StateInfo&, int) {
    if (!eventEnabled) return;
    if (useRemoteAnimatorTriggerEventSystem) {
        if (const Ref<remoteAnimatorEventTriggerSystem> events =
                animator.getComponent<remoteAnimatorEventTriggerSystem>())
            events->callRemoteEvent(RemoteAnimatorTriggerEventName);
        // Returns even when the animator has no such component, so the message is not sent in its
        // place.
        return;
    }
    if (useMessageParameter)
        animator.sendMessage(eventMessage, Argument(eventMessageParameter));
    else
        animator.sendMessage(eventMessage);
}

}  // namespace Velmora
