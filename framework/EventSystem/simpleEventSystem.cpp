/*
 * Runs callback lists on activation, at once or after a wait. activateDevice leads to callEvent,
 * which either runs the regular list or flips `activated` and runs the list for the new state.
 */
#include "framework/EventSystem/simpleEventSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void simpleEventSystem::onStart() {
    if (callOnStart) activateDevice();
}

void simpleEventSystem::activateDevice() {
    if (!useDelayToEvent) return callEvent();
    // The wait has a single handle, so a new activation takes the place of a pending one.
    restart(eventCoroutine, callEventAfterDelay());
}

Routine simpleEventSystem::callEventAfterDelay() {
    co_await seconds(delayToEvent);
    callEvent();
}

void simpleEventSystem::callEvent() {
    if (!useEventsOnActivateAndDisabled) return regularEventToCall();
    const bool wasActivated = activated;
    // Flipped before the lists run, so a callback that reads or toggles the device sees the new
    // state.
    activated = !activated;
    if (wasActivated)
        eventToCallOnDisable();
    else
        eventToCallOnActivate();
}

void simpleEventSystem::setActivatedStateAndCallEvents(bool state) {
    // Without the paired lists the state is not stored either, unlike in setActivatedState.
    if (!useEventsOnActivateAndDisabled) return;
    activated = state;
    callEventsForCurrentActivatedState();
}

void simpleEventSystem::setActivatedState(bool state) {
    activated = state;
}

void simpleEventSystem::callEventsForCurrentActivatedState() {
    if (!useEventsOnActivateAndDisabled) return;
    if (activated)
        eventToCallOnActivate();
    else
        eventToCallOnDisable();
}

}  // namespace Velmora
