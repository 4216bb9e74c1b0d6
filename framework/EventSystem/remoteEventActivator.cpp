/*
 * Turns configured fields into calls on the remoteEventSystem of a target object. callEvent
 * settles the target first, then fires either the single call built from the component's own
 * fields or the entries of the list in order. Both routes end in fireWithArgument, which picks the
 * typed call. The static functions keep no state, so other components can fire the same records on
 * targets of their own.
 */
#include "framework/EventSystem/remoteEventActivator.h"

#include "engine/Scene/Scene.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

void remoteEventActivator::fireWithArgument(remoteEventSystem& target, const std::string& eventName,
                                            const removeEventInfo& argument) {
    if (argument.useAmount)
        target.callRemoteEventWithAmount(eventName, argument.amountValue);
    else if (argument.useBool)
        target.callRemoteEventWithBool(eventName, argument.boolValue);
    else if (argument.useGameObject)
        target.callRemoteEventWithGameObject(eventName, argument.gameObjectToUse);
    else if (argument.useTransform)
        target.callRemoteEventWithTransform(eventName, argument.transformToUse);
    else
        target.callRemoteEvent(eventName);
}

void remoteEventActivator::fireSequence(remoteEventSystem& target, const List<removeEventInfo>& sequence,
                                        bool useSameName, const std::string& sameName) {
    // The copy keeps the loop valid when a fired callback changes the list that was passed in.
    const List<removeEventInfo> entries = sequence;
    for (const removeEventInfo& entry : entries)
        fireWithArgument(target, useSameName ? sameName : entry.remoteEventToCall, entry);
}

// The values are positional, so their order must follow the member order of removeEventInfo; the
// empty first one is the label.
remoteEventActivator::removeEventInfo remoteEventActivator::singleCall() const {
    return {"",        remoteEventToCall, useAmount,       amountValue,  useBool,
            boolValue, useGameObject,     gameObjectToUse, useTransform, transformToUse};
}

void remoteEventActivator::callRemoteEvent(Ref<SceneObject> objectToCall) {
    setObjectToCall(objectToCall);
    callEvent();
}

void remoteEventActivator::setObjectToCall(Ref<SceneObject> objectToCall) {
    currentObjectToCall = objectToCall;
}

void remoteEventActivator::findPlayerOnScene() {
    if (searchPlayerOnSceneIfNotAssigned) objectToAssign = VLM_Utils::findMainPlayerOnScene();
}

void remoteEventActivator::callEvent() {
    if (assignObjectManually) {
        // The player found here stays in objectToAssign, so later calls skip the search.
        if (!objectToAssign) findPlayerOnScene();
        if (!objectToAssign) {
            Log::warning("WARNING: no object has been assigned manually on remote event activator");
            return;
        }
        // Manual assignment replaces an object given earlier through setObjectToCall or
        // callRemoteEvent.
        currentObjectToCall = objectToAssign;
    }
    if (!currentObjectToCall) return;
    const Ref<remoteEventSystem> target = currentObjectToCall->getComponent<remoteEventSystem>();
    if (!target) return;

    if (!useRemoveEventInfoList) return fireWithArgument(*target, remoteEventToCall, singleCall());
    // The count is read again on each pass and the entry is copied out, because callbacks may
    // change the list between two calls.
    for (int index = 0; index < removeEventInfoList.count(); ++index) {
        currentEventInfo = removeEventInfoList[index];
        const std::string name = useSameRemoteEvenToCall ? remoteEventToCall : currentEventInfo.remoteEventToCall;
        if (target) fireWithArgument(*target, name, currentEventInfo);
    }
}

}  // namespace Velmora
