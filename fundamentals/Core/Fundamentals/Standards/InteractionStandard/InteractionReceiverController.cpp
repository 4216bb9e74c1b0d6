/*
 * Counts the senders that look at a receiver and turns the first arrival and the last departure
 * into the active and inactive events. Senders raise the two focus events, and the handlers
 * subscribed here keep the list.
 */
#include "fundamentals/Core/Fundamentals/Standards/InteractionStandard/InteractionReceiverController.h"

#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Standards/InteractionStandard/InteractionSenderController.h"

using namespace engine;

namespace Fundamentals {

void InteractionReceiverController::onStart() {
    OnSenderFocused.subscribe(this, [this](Ref<InteractionSenderController> sender) { focus(sender); });
    OnSenderUnfocused.subscribe(this, [this](Ref<InteractionSenderController> sender) { unfocus(sender); });
}

void InteractionReceiverController::focus(Ref<InteractionSenderController> sender) {
    // A sender counts once however often it reports its focus, so a single unfocus releases it.
    if (focusedSenders.contains(sender)) return;
    if (focusedSenders.empty()) OnInteractionActive();
    focusedSenders.add(sender);
}

void InteractionReceiverController::unfocus(Ref<InteractionSenderController> sender) {
    if (!focusedSenders.contains(sender)) return;
    // With two senders in the list, the first to leave finds a count of 2 and raises nothing; the
    // second finds 1 and raises the event.
    if (focusedSenders.count() == 1) OnInteractionInactive();
    focusedSenders.remove(sender);
}

void InteractionReceiverController::onDisable() {
    Log::debug("Receiver has been disabled");
    focusedSenders.clear();
}

}  // namespace Fundamentals
