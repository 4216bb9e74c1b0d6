/*
 * Finds an entry by name in a list and runs its callbacks. Each fire checks the component switch,
 * takes the first enabled match and notes the examined index in currentEventIndex; plain calls
 * then go through firePlain and calls with an argument through fireTyped. Both read the
 * self-disabling flag before the callbacks run and apply it afterwards. The lookup, state and
 * plain-fire helpers are static and take the list as a parameter, so another component can use
 * them on its own entries.
 */
#include "framework/EventSystem/remoteEventSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

int remoteEventSystem::findEnabledEvent(const List<eventInfo>& events, const std::string& eventName, int& examined) {
    for (int index = 0; index < events.count(); ++index) {
        // Stored before the test, so a miss leaves the last index here, while an empty list leaves
        // the caller's value untouched. With a disabled "open" at 0 and an enabled one at 1, a
        // search for "open" returns 1.
        examined = index;
        if (events[index].eventEnabled && events[index].Name == eventName) return index;
    }
    return -1;
}

// Matches by name whether the entry is enabled or not, since a disabled one must be reachable to
// be switched on again. An unknown name changes nothing.
void remoteEventSystem::setEventStateByName(List<eventInfo>& events, const std::string& eventName, bool state) {
    if (eventInfo* entry = events.find([&](const eventInfo& event) { return event.Name == eventName; }))
        entry->eventEnabled = state;
}

// The name is taken by value because the caller's string may live in data that the callbacks
// change, and it is still logged after them.
void remoteEventSystem::firePlain(List<eventInfo>& events, int index, std::string eventName, bool logBefore,
                                  bool showDebugPrint) {
    if (showDebugPrint && logBefore) Log::debug("{}", eventName);
    const eventInfo& entry = events[index];
    // Read now, as the reference to the entry may no longer be valid once the callbacks have run.
    const bool disableAfter = entry.disableEventAfterActivation;
    if (entry.useRegularEvent) entry.eventToActive();
    // The callbacks may have changed the list.
    if (disableAfter && events.hasIndex(index)) events[index].eventEnabled = false;
    if (showDebugPrint && !logBefore) Log::debug("{}", eventName);
}

// Shared frame of the calls with an argument; `fire` gets the matched entry and decides whether
// its typed list runs. An entry whose typed list is off still counts as fired, so it is logged and
// may disable itself.
template <class Fire>
void remoteEventSystem::fireTyped(const std::string& eventName, Fire fire) {
    if (!remoteEventsEnabled) return;
    const int index = findEnabledEvent(eventInfoList, eventName, currentEventIndex);
    if (index < 0) return;
    const bool disableAfter = eventInfoList[index].disableEventAfterActivation;
    fire(eventInfoList[index]);
    if (disableAfter && eventInfoList.hasIndex(index)) eventInfoList[index].eventEnabled = false;
    if (showDebugPrint) Log::debug("{}", eventName);
}

void remoteEventSystem::callRemoteEvent(const std::string& eventName) {
    if (!remoteEventsEnabled) return;
    const int index = findEnabledEvent(eventInfoList, eventName, currentEventIndex);
    if (index >= 0) firePlain(eventInfoList, index, eventName, true, showDebugPrint);
}

void remoteEventSystem::callRemoteEventWithAmount(const std::string& eventName, float amount) {
    // The entry's plain list is not run by a call with an argument, even when useRegularEvent is
    // on.
    fireTyped(eventName, [&](const eventInfo& entry) {
        if (entry.useAmountOnEvent) entry.eventToActiveAmount(amount);
    });
}

void remoteEventSystem::callRemoteEventWithBool(const std::string& eventName, bool state) {
    fireTyped(eventName, [&](const eventInfo& entry) {
        if (entry.useBoolOnEvent) entry.eventToActiveBool(state);
    });
}

void remoteEventSystem::callRemoteEventWithGameObject(const std::string& eventName, Ref<SceneObject> objectToSend) {
    fireTyped(eventName, [&](const eventInfo& entry) {
        if (entry.useGameObjectOnEvent) entry.eventToActiveGameObject(objectToSend);
    });
}

void remoteEventSystem::callRemoteEventWithTransform(const std::string& eventName, Ref<Transform> transformToSend) {
    fireTyped(eventName, [&](const eventInfo& entry) {
        if (entry.useTransformOnEvent) entry.eventToActiveTransform(transformToSend);
    });
}

// Despite the name, this fires the event and takes nothing out of the list.
void remoteEventSystem::callRemoveEvent(const std::string& eventName) {
    callRemoteEvent(eventName);
}

void remoteEventSystem::setEnabledEventState(const std::string& eventName) {
    setEventStateByName(eventInfoList, eventName, true);
}

void remoteEventSystem::setDisabledEventState(const std::string& eventName) {
    setEventStateByName(eventInfoList, eventName, false);
}

void remoteEventSystem::setEnabledOrDisabledEventState(bool state, const std::string& eventName) {
    setEventStateByName(eventInfoList, eventName, state);
}

void remoteEventSystem::setEnabledEventStateFromEditor(const std::string& eventName) {
    setEnabledEventState(eventName);
    VLM_Utils::updateDirtyScene("Update Remote Event System", object());
}

void remoteEventSystem::setDisabledEventStateFromEditor(const std::string& eventName) {
    setDisabledEventState(eventName);
    VLM_Utils::updateDirtyScene("Update Remote Event System", object());
}

// The pointer leads into the list itself, so use it before the list changes.
const remoteEventSystem::eventInfo* remoteEventSystem::currentEventInfo() const {
    return eventInfoList.hasIndex(currentEventIndex) ? &eventInfoList[currentEventIndex] : nullptr;
}

void remoteEventSystem::onStart() {
    if (activateRemoteEventsOnStart) start(fireStartEventsAtEndOfFrame());
}

Routine remoteEventSystem::fireStartEventsAtEndOfFrame() {
    co_await endOfFrame();
    // Callbacks may edit the authored names while they are being fired, so the loop runs over a
    // copy. The component switch is still checked for each name.
    const List<std::string> names = remoteEventsOnStartList;
    for (const std::string& name : names) callRemoteEvent(name);
}

}  // namespace Velmora
