/*
 * Casts from the ray origin towards the avatar's look position in each update and holds the
 * receiver found from the collider that it hits. Changes of receiver go through SetReceiver, which
 * tells both sides, and a press of the interact button goes to the receiver held at that moment.
 */
#include "fundamentals/Core/Fundamentals/Standards/InteractionStandard/InteractionSenderController.h"

#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Standards/AvatarInputStandard/AvatarOverallInput.h"
#include "fundamentals/Core/Fundamentals/Standards/InteractionStandard/InteractionReceiverController.h"

using namespace engine;

namespace Fundamentals {

void InteractionSenderController::onStart() {
    input = getComponentInParent<AvatarOverallInput>();
    input->input(InteractButton).OnPress.subscribe(this, [this] { perform(); });
}

void InteractionSenderController::perform() {
    if (receiver) receiver->OnInteractionPerform(*this);
}

void InteractionSenderController::onUpdate() {
    const Vec3 origin = RayOrigin->position();
    const Vec3 direction = input->LookPosition - origin;
    const std::optional<RayHit> hit =
        RayThickness > 0
            ? Physics::castSphere(origin, RayThickness, direction, RayLength, LayerMask::all, Triggers::Ignore)
            : Physics::castRay(origin, direction, RayLength, LayerMask::all, Triggers::Ignore);

    if (!hit) {
        SetReceiver(nullptr);
        // With the collider forgotten, hitting it again counts as a change and the receiver is
        // looked up anew.
        receiverCollider = nullptr;
    } else if (hit->collider != receiverCollider) {
        // The hierarchy is searched only when the hit moves to another collider. Two colliders
        // under one receiver lead to the same receiver, and SetReceiver then returns without
        // raising events.
        receiverCollider = hit->collider;
        SetReceiver(hit->collider->getComponentInParent<InteractionReceiverController>());
    }
}

void InteractionSenderController::onDisable() {
    SetReceiver(nullptr);
    receiverCollider = nullptr;
}

void InteractionSenderController::SetReceiver(Ref<InteractionReceiverController> value) {
    if (value == receiver) return;

    // The field changes last, so handlers of both events still get the old receiver from
    // Receiver().
    if (receiver) receiver->OnSenderUnfocused(*this);
    if (value) value->OnSenderFocused(*this);
    receiver = value;
}

}  // namespace Fundamentals
