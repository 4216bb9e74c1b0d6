/*
 * Hangs the object under the transform of the sender that performs the interaction, so that it is
 * carried along from then on. Keeping the world pose stops it from jumping when it changes parent.
 */
#include "fundamentals/Core/Fundamentals/Standards/InteractionStandard/ObjectPickupController.h"

#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Standards/InteractionStandard/InteractionReceiverController.h"
#include "fundamentals/Core/Fundamentals/Standards/InteractionStandard/InteractionSenderController.h"

using namespace engine;

namespace Fundamentals {

void ObjectPickupController::onStart() {
    // The receiver has to sit on this same object, because the lookup's result is used at once.
    getComponent<InteractionReceiverController>()->OnInteractionPerform.subscribe(
        this, [this](Ref<InteractionSenderController> sender) {
            transform().setParent(sender->transform(), Keep::WorldPose);
        });
}

}  // namespace Fundamentals
