/*
 * Decides whether a contact counts, then runs a list of entries at once or through a routine with
 * waits. Contacts pass the layer filter, the check for kind and repetition, and the object, tag or
 * catch-all test before they reach activateEvent; code may also call that directly. The list is
 * chosen from the trigger's kind and the last recorded contact, and callEntry then carries out
 * each entry. The flag eventTriggered gives the single activation, while objectDetected and
 * currentObjectToCall carry the contact and the target to the calls.
 */
#include "framework/EventSystem/eventTriggerSystem.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

bool eventTriggerSystem::passesLayerFilter(const SceneObject& object) const {
    return !useLayerMask || layerMask.contains(object.layer());
}

void eventTriggerSystem::onTriggerEnter(Collider& other) {
    if (passesLayerFilter(other.object())) checkTriggerEventType(other.object(), triggerType::enter);
}

void eventTriggerSystem::onTriggerExit(Collider& other) {
    if (passesLayerFilter(other.object())) checkTriggerEventType(other.object(), triggerType::exit);
}

void eventTriggerSystem::onStart() {
    if (triggerEventAtStart) activateEvent();
}

void eventTriggerSystem::checkTriggerEventEnterType(Ref<SceneObject> object) {
    // The layer filter is not applied on this path, unlike in the physics callbacks and
    // setObjectOnTriggerEnterExternally.
    checkTriggerEventType(object, triggerType::enter);
}

void eventTriggerSystem::checkTriggerEventExitType(Ref<SceneObject> object) {
    checkTriggerEventType(object, triggerType::exit);
}

void eventTriggerSystem::setObjectOnTriggerEnterExternally(Ref<SceneObject> newObject) {
    if (!newObject || !newObject->getComponent<Collider>()) return;
    if (passesLayerFilter(*newObject)) checkTriggerEventType(newObject, triggerType::enter);
}

void eventTriggerSystem::checkTriggerEventType(Ref<SceneObject> object, triggerType contact) {
    if ((eventTriggered && !callFunctionEveryTimeTriggered) || triggeredByButton) return;
    if (contact != triggerEventType && triggerEventType != triggerType::both) return;
    if (triggerEventType == triggerType::both) {
        // Recorded before the object is tested, and kept afterwards: a direct activation later on
        // uses the list that matches the last contact. Triggers of one kind do not touch these
        // flags.
        isEnter = contact == triggerType::enter;
        isExit = !isEnter;
    }
    // Three independent tests: an object that passes two of them activates twice when activations repeat.
    const bool passes[] = {useObjectToTrigger && object == objectNeededToTrigger, checkTag(object), justCallOnTrigger};
    for (const bool passed : passes) {
        if (!passed) continue;
        objectDetected = object;
        activateEvent();
    }
}

bool eventTriggerSystem::checkTag(Ref<SceneObject> object) const {
    // A null object can still activate through justCallOnTrigger, so it is turned away here before
    // its tag is read.
    if (!useTagToTrigger || !object) return false;
    return useTagList ? tagList.contains(object->tag()) : object->tag() == tagNeededToTrigger;
}

void eventTriggerSystem::activateEvent() {
    if (eventTriggered && !callFunctionEveryTimeTriggered) return;
    // Set before any entry runs, so that a callback which activates this trigger again is stopped
    // above unless repeating is on.
    eventTriggered = true;
    if (setParentToNull) transform().setParent(nullptr);
    if (dontUseDelay)
        callList(chosenList());
    else
        restart(eventCoroutine, callListWithDelays());
}

void eventTriggerSystem::activateEventIfObjectActiveSelf() {
    if (object().isActiveInHierarchy()) activateEvent();
}

void eventTriggerSystem::activateEventAtOnce() {
    // Skips the delays and neither reads nor sets eventTriggered, so a later normal activation is
    // still available.
    callList(chosenList());
}

void eventTriggerSystem::checkTriggerEventTypeByFunction() {
    if ((eventTriggered && !callFunctionEveryTimeTriggered) || triggeredByButton) return;
    activateEvent();
}

eventTriggerSystem::EntryList eventTriggerSystem::chosenList() const {
    switch (triggerEventType) {
        case triggerType::enter: return &eventTriggerSystem::eventList;
        case triggerType::exit:
            // Only a trigger of both kinds marks a leaving contact, so this one calls `eventList`; scenes rely on it.
            return isExit ? &eventTriggerSystem::exitEventList : &eventTriggerSystem::eventList;
        case triggerType::both:
            if (isExit) return &eventTriggerSystem::exitEventList;
            if (isEnter) return &eventTriggerSystem::enterEventList;
            // Reached when a trigger of both kinds is activated before any contact, for example by
            // triggerEventAtStart.
            return &eventTriggerSystem::eventList;
    }
    return &eventTriggerSystem::eventList;
}

void eventTriggerSystem::callList(EntryList entries) {
    // The count is read on each pass, so entries that a callback appends are called in the same
    // run.
    for (int index = 0; index < (this->*entries).count(); ++index) callEntry(entries, index);
}

float eventTriggerSystem::delayOf(const eventInfo& entry) const {
    // The shared delay overrides the entries' own. With random delays a new number is drawn for
    // each entry, so even a shared range gives uneven gaps.
    if (useSameDelay) return useRandomDelay ? Random::range(randomDelayRange.x, randomDelayRange.y) : generalDelay;
    return entry.useRandomDelay ? Random::range(entry.randomDelayRange.x, entry.randomDelayRange.y)
                                : entry.secondsDelay;
}

Routine eventTriggerSystem::callListWithDelays() {
    coroutineActive = true;
    // Chosen once, before the first wait, so a contact during the delays cannot switch lists
    // partway through.
    const EntryList entries = chosenList();
    for (int index = 0; index < (this->*entries).count(); ++index) {
        // Waits add up along the list: entries with 1, 2 and 3 seconds are called at about 1, 3
        // and 6 seconds.
        co_await seconds(delayOf((this->*entries)[index]));
        if ((this->*entries).hasIndex(index)) callEntry(entries, index);
    }
    coroutineActive = false;
}

Ref<SceneObject> eventTriggerSystem::getObjectToCall(Ref<SceneObject> defaultObjectToCall) {
    if (!useSameObjectToCall) return defaultObjectToCall;
    // callThisObject takes precedence over sameObjectToCall, and both matter only while
    // useSameObjectToCall is on.
    return callThisObject ? Ref<SceneObject>(object()) : sameObjectToCall;
}

void eventTriggerSystem::sendToTarget(const std::string& functionName, const Argument& argument, bool broadcast) {
    if (!currentObjectToCall) {
        Log::warning(
            "WARNING: no object to call has been configure on the event trigger system {}, check it is "
            "correctly assigned",
            object().name());
        return;
    }
    if (broadcast)
        currentObjectToCall->broadcastMessage(functionName, argument);
    else
        currentObjectToCall->sendMessage(functionName, argument);
}

void eventTriggerSystem::callEntry(EntryList entries, int index) {
    // The names and targets are taken first, since the calls may change the list; its callback lists are invoked
    // where they live, which keeps the listeners that code added.
    const eventInfo entry = (this->*entries)[index];
    const auto invoke = [&](auto list, auto... arguments) {
        if ((this->*entries).hasIndex(index)) ((this->*entries)[index].*list)(arguments...);
    };

    currentObjectToCall = getObjectToCall(entry.objectToCall);
    const Argument objectArgument = entry.sendGameObject ? Argument(entry.objectToSend) : Argument();
    // The shared names replace everything else in the entry, including its callbacks, its remote
    // events and the passing on of the detected object.
    if (useSameFunctionInList) {
        for (const std::string& name : sameFunctionList.snapshot()) sendToTarget(name, objectArgument, false);
        return;
    }

    // This step and the remote events come in addition to the choice below, and both are skipped
    // when no object has been detected, as in an activation at start.
    if (entry.sendObjectDetected && objectDetected) {
        if (entry.sendObjectDetectedByEvent)
            invoke(&eventInfo::eventToSendObjectDetected, objectDetected);
        else
            sendToTarget(entry.sendObjectDetectedFunction, Argument(objectDetected), false);
    }
    if (entry.useRemoteEvent && objectDetected) checkRemoteEventsOnObjectDetected(entry, objectDetected);

    // Only one of these runs: the callbacks win over the broadcast, and the broadcast over the
    // named functions. Broadcasts carry no argument, even when sendGameObject is on.
    if (entry.useEventFunction) {
        invoke(&eventInfo::eventFunction);
    } else if (entry.useBroadcastMessage) {
        for (const std::string& name : entry.broadcastMessageStringList) sendToTarget(name, Argument(), true);
    } else {
        for (const std::string& name : entry.functionNameList) sendToTarget(name, objectArgument, false);
    }
}

void eventTriggerSystem::checkRemoteEventsOnObjectDetected(const eventInfo& entry, Ref<SceneObject> detected) {
    if (!detected) return;
    Ref<remoteEventSystem> events = detected->getComponent<remoteEventSystem>();
    // An object without its own event system may still name one through its components manager, so
    // that is tried next.
    if (!events)
        if (const Ref<playerComponentsManager> hub = detected->getComponent<playerComponentsManager>())
            events = hub->mainRemoteEventSystem;
    if (!events) return;
    for (const std::string& name : entry.remoteEventNameList) events->callRemoteEvent(name);
}

void eventTriggerSystem::resetEventTriggered() {
    eventTriggered = false;
}

void eventTriggerSystem::setEventAsTriggered() {
    eventTriggered = true;
}

void eventTriggerSystem::stopEventCoroutine() {
    eventCoroutine.stop();
    // The stopped routine cannot clear this itself.
    coroutineActive = false;
}

void eventTriggerSystem::stopAllEventsAndDisableTriggerSystem() {
    stopEventCoroutine();
    // Repeating stays off after this, so resetEventTriggered allows one more activation, not an
    // unlimited number.
    callFunctionEveryTimeTriggered = false;
    eventTriggered = true;
}

Ref<SceneObject> eventTriggerSystem::getLastObjectDetected() const {
    return objectDetected;
}

void eventTriggerSystem::setSimpleFunctionByTag(const std::string& functionName, Ref<SceneObject> objectTocall,
                                                const std::string& tag) {
    eventInfo entry;
    entry.objectToCall = objectTocall;
    entry.functionNameList.add(functionName);
    eventList.add(std::move(entry));
    // The tag belongs to the whole trigger, not to the new entry: a second call with another tag
    // replaces the first, and both added entries then answer to the new tag.
    tagNeededToTrigger = tag;
    useTagToTrigger = true;
}

void eventTriggerSystem::addNewEvent() {
    eventList.add({});
    updateComponent();
}

void eventTriggerSystem::InsertEventAtIndex(int index) {
    // Inserts after the given entry: index 0 in a list of three puts the new one at position 1,
    // moving the last two along.
    eventList.insertAt(index + 1, {});
    updateComponent();
}

void eventTriggerSystem::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

}  // namespace Velmora
