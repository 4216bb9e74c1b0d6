/*
 * Relays the steps of a bow action to the callbacks hung on the bow object: each check method runs
 * its list, then logs when debug printing is on. The log line comes second, so it follows whatever
 * the callbacks print themselves.
 */
#include "framework/Weapons/bowHolderSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

int bowHolderSystem::getBowWeaponID() const {
    return bowWeaponID;
}

void bowHolderSystem::checkEventOnLoadArrow() {
    eventOnLoadArrow();
    if (showDebugPrint) Log::debug("Event On Load Arrow");
}

void bowHolderSystem::checkEventOnFireArrow() {
    eventOnFireArrow();
    if (showDebugPrint) Log::debug("Event On Fire Arrow");
}

void bowHolderSystem::checkEventOnStartAim() {
    eventOnStartAim();
    if (showDebugPrint) Log::debug("Event On Start Aim");
}

void bowHolderSystem::checkEventOnEndAim() {
    eventOnEndAim();
    if (showDebugPrint) Log::debug("Event On End Aim");
}

void bowHolderSystem::checkEventOnCancelBowAction() {
    eventOnCancelBowAction();
    if (showDebugPrint) Log::debug("Event On Cancel Bow Action");
}

}  // namespace Velmora
