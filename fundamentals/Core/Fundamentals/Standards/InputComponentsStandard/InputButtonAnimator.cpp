/*
 * Passes the button state of the hub's current record to the animator every frame. `hub` must be
 * assigned.
 */
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputButtonAnimator.h"

#include "engine/Animation/Animator.h"
#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputHubController.h"

using namespace engine;

namespace Fundamentals {

void InputButtonAnimator::onStart() {
    animator = getComponent<Animator>();
}

void InputButtonAnimator::onUpdate() {
    // The record is fetched anew each time, because the hub replaces `Input` when the device
    // changes.
    animator->setBool("IsPressed", hub->Input->isPressed());
}

}  // namespace Fundamentals
