/*
 * Looks up and fires named entries of this component's own list through the static helpers of
 * remoteEventSystem, so both components share one set of matching and self-disabling rules. A fire
 * passes the component switch, then the lookup, then the plain callbacks. The state setters skip
 * that switch and change an entry directly.
 */
#include "framework/EventSystem/remoteAnimatorEventTriggerSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void remoteAnimatorEventTriggerSystem::callRemoteEvent(const std::string& eventName) {
    if (!remoteEventsEnabled) return;
    const int index = remoteEventSystem::findEnabledEvent(eventInfoList, eventName, currentEventIndex);
    if (index >= 0) remoteEventSystem::firePlain(eventInfoList, index, eventName, false, showDebugPrint);
}

void remoteAnimatorEventTriggerSystem::setEnabledEventState(const std::string& eventName) {
    remoteEventSystem::setEventStateByName(eventInfoList, eventName, true);
}

void remoteAnimatorEventTriggerSystem::setDisabledEventState(const std::string& eventName) {
    remoteEventSystem::setEventStateByName(eventInfoList, eventName, false);
}

void remoteAnimatorEventTriggerSystem::setEnabledOrDisabledEventState(bool state, const std::string& eventName) {
    remoteEventSystem::setEventStateByName(eventInfoList, eventName, state);
}

// The index check covers the -1 held before any search and a list that has shrunk since the last
// one.
const remoteEventSystem::eventInfo* remoteAnimatorEventTriggerSystem::currentEventInfo() const {
    return eventInfoList.hasIndex(currentEventIndex) ? &eventInfoList[currentEventIndex] : nullptr;
}

}  // namespace Velmora
