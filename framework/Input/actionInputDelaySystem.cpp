/*
 * Times a press from its first call and fires actionEvent either during the hold or on release, as
 * pressTypeCheck selects. Both methods share the press time and eventTriggered, which limits a
 * hold to one event.
 */
#include "framework/Input/actionInputDelaySystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void actionInputDelaySystem::inputSetPressedDownState() {
    if (!checkInputEnabled) return;
    pressedDown = true;
    if (!previousPressedDown) {
        previousPressedDown = true;
        lastTimePressedDown = Time::now();
        eventTriggered = false;
    } else if (eventTriggered) {
        return;
    }
    // Tested only when called, so a hold fires only if the calls go on past the delay.
    if (pressTypeCheck == pressType::hold && Time::now() > lastTimePressedDown + actionDelay) {
        actionEvent();
        eventTriggered = true;
    }
}

void actionInputDelaySystem::inpuSetPressedUpState() {
    if (!checkInputEnabled) return;
    pressedDown = false;
    if (previousPressedDown) {
        previousPressedDown = false;
        eventTriggered = false;
    } else if (eventTriggered) {
        return;
    }
    if (pressTypeCheck != pressType::up) return;
    const float now = Time::now();
    const float due = lastTimePressedDown + actionDelay;
    // With a press at 10 and a delay of 2, a release at 13 fires; one at 11 needs useLowerDelay.
    if (now > due || (useLowerDelay && now < due)) {
        actionEvent();
        eventTriggered = true;
    }
}

}  // namespace Velmora
