/*
 * Tracks the characters inside an object's trigger and, when a character uses the object, fires
 * one interaction by name. The trigger callbacks fill playerList, which is read only when the
 * object is withdrawn from the devices of those characters. Firing needs no entry in that list:
 * the caller passes the character. Two switches hold interactions back: interactionEnabled, which
 * also blocks pausing and resuming, and interactionPauseActive.
 */
#include "framework/Player/multipleInteractionSystem.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Player/usingDevicesSystem.h"

namespace Velmora {

using namespace engine;

void multipleInteractionSystem::onTriggerEnter(Collider& other) {
    const Ref<SceneObject> character(other.object());
    // The check keeps a character whose several colliders enter the trigger listed once.
    if (character->tag() == playerTag && !playerList.contains(character)) playerList.add(character);
}

void multipleInteractionSystem::onTriggerExit(Collider& other) {
    const Ref<SceneObject> character(other.object());
    if (character->tag() == playerTag) playerList.remove(character);
}

void multipleInteractionSystem::activateInteraction(const List<std::string>& typeNameList, Ref<SceneObject> character) {
    if (!interactionEnabled || interactionPauseActive) return;
    if (showDebugPrint) {
        Log::debug("Sending interaction signal from {}", character ? character->name() : std::string());
        for (const std::string& name : typeNameList) Log::debug("{}", name);
    }
    // The order of this list decides, not that of the names asked for: with Take before Open here,
    // both enabled, a request for Open and Take fires Take alone.
    for (int index = 0; index < interactionInfoList.count(); ++index) {
        interactionInfo& interaction = interactionInfoList[index];
        if (!interaction.interactionEnabled || !typeNameList.contains(interaction.Name)) continue;

        interaction.eventToSendCharacter(character);
        interaction.eventOnInteraction();
        if (showDebugPrint) Log::debug("Sending interaction signal for {}", interaction.Name);

        // The first branch drops the device too, so the second flag counts only while the first is
        // off.
        if (interaction.disableDeviceTrigger) {
            setMainColliderEnabledState(false);
            if (mainInteractionObject) mainInteractionObject->setTag("Untagged");
            dropFromDevicesOf(character);
        } else if (interaction.removeDeviceFromUsingDeviceSystemOnUse) {
            dropFromDevicesOf(character);
        }
        // The names are copied first, so an event that edits the list cannot upset the walk
        // through it.
        if (interaction.useRemoteEventsOnCharacter && character) {
            if (const Ref<remoteEventSystem> remoteEvents = character->getComponent<remoteEventSystem>())
                for (const std::string& name : List<std::string>(interaction.remoteEventNameList))
                    remoteEvents->callRemoteEvent(name);
        }
        return;
    }
}

// Pausing withdraws the object from the listed characters before the trigger goes off. Resuming
// turns the trigger on but puts the object back in nobody's devices itself.
void multipleInteractionSystem::enableOrDisableInteraction(bool state) {
    if (!interactionEnabled) return;
    interactionPauseActive = !state;
    if (!state) removeDeviceFromPlayerList();
    setMainColliderEnabledState(state);
}

// Works on a copy, so the walk holds even if playerList changes during it. The characters stay in
// playerList.
void multipleInteractionSystem::removeDeviceFromPlayerList() {
    for (const Ref<SceneObject>& character : List<Ref<SceneObject>>(playerList)) dropFromDevicesOf(character);
}

void multipleInteractionSystem::setMainColliderEnabledState(bool state) {
    if (mainCollider) mainCollider->setEnabled(state);
}

void multipleInteractionSystem::dropFromDevicesOf(Ref<SceneObject> character) {
    if (!character) return;
    if (const Ref<usingDevicesSystem> devices = character->getComponent<usingDevicesSystem>())
        devices->removeDeviceFromList(mainInteractionObject);
}

}  // namespace Velmora
