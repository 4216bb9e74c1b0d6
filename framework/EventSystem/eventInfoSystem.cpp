/*
 * Runs the entries of a list in one of three ways: all at once, each after its own delay counted
 * from a common start, or each after the delays before it have added up. Activation picks the way
 * and, when delays are used, hands the list to a single routine whose handle is kept, so that it
 * can be stopped or started again. All three ways end in invoke, which calls an entry's callbacks
 * and then its remote event.
 */
#include "framework/EventSystem/eventInfoSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

void eventInfoSystem::invoke(int index, bool remoteEventsAvailable) {
    const eventInfo& entry = eventInfoList[index];
    // The flag and name are copied before the callbacks run, since a callback may change the list
    // and leave the reference pointing at nothing.
    const bool fireRemote = entry.useRemoteEvent;
    const std::string remoteName = entry.remoteEventName;
    entry.eventToUse();
    if (remoteEventsAvailable && fireRemote && mainRemoteEventSystem)
        mainRemoteEventSystem->callRemoteEvent(remoteName);
}

void eventInfoSystem::activateActionEventInfoList() {
    if (!eventInfoEnabled) return;
    if (!useDelayEnabled) {
        for (int index = 0; index < eventInfoList.count(); ++index) invoke(index, true);
        return;
    }
    eventInfoListCoroutine.stop();
    eventInProcess = false;
    eventInfoListCoroutine = start(runList());
}

Routine eventInfoSystem::runList() {
    eventInProcess = true;
    for (eventInfo& entry : eventInfoList) entry.eventTriggered = false;
    const bool remoteEventsAvailable = static_cast<bool>(mainRemoteEventSystem);

    // Delays of 1, 2 and 3 seconds fire at about 1, 3 and 6 seconds here, but at about 1, 2 and 3
    // in the branch below.
    if (useAccumulativeDelay) {
        for (int index = 0; index < eventInfoList.count(); ++index) {
            co_await seconds(eventInfoList[index].delayToActivate);
            // The list may have shrunk during the wait, so the index is tested again.
            if (eventInfoList.hasIndex(index)) invoke(index, remoteEventsAvailable);
        }
    } else {
        const float startTime = Time::now();
        int triggered = 0;
        // An empty list is done at once; it used to keep the routine, and the list in process, for ever.
        while (triggered < eventInfoList.count()) {
            for (int index = 0; index < eventInfoList.count(); ++index) {
                if (eventInfoList[index].eventTriggered) continue;
                // The comparison is strict, so a delay of 0 is not met while the clock still reads
                // startTime; such an entry fires on a later frame.
                if (Time::now() <= startTime + eventInfoList[index].delayToActivate) continue;
                eventInfoList[index].eventTriggered = true;
                ++triggered;
                invoke(index, remoteEventsAvailable);
            }
            if (triggered < eventInfoList.count()) co_await nextFrame();
        }
    }
    eventInProcess = false;
}

void eventInfoSystem::stopCheckActionEventInfoList() {
    eventInfoListCoroutine.stop();
    // A stopped routine does not reach its own last line, so the flag is cleared here.
    eventInProcess = false;
}

void eventInfoSystem::setEventInfoEnabledState(bool state) {
    eventInfoEnabled = state;
}

void eventInfoSystem::addNewEvent() {
    eventInfoList.add({});
    updateComponent();
}

void eventInfoSystem::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

}  // namespace Velmora
