/*
 * Tells whether the character is occupied, which it works out from its player controller alone.
 * The energy, aiming, camera and input methods each call `notBuilt()`, and the two energy getters
 * return 0 after it.
 */
#include "framework/Powers/otherPowers.h"

#include "engine/Scene/Scene.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

void otherPowers::setCurrentPowerByName(const std::string&) {
    notBuilt();
}

void otherPowers::death(bool) {
    notBuilt();
}

void otherPowers::setLastTimeFired() {
    notBuilt();
}

void otherPowers::getEnergy(float) {
    notBuilt();
}

void otherPowers::removeEnergy(float) {
    notBuilt();
}

float otherPowers::getCurrentEnergyAmount() {
    notBuilt();
    return 0;
}

float otherPowers::getMaxEnergyAmount() {
    notBuilt();
    return 0;
}

void otherPowers::deactivateAimMode() {
    notBuilt();
}

void otherPowers::enableOrDisableIKOnPowersDuringAction(bool) {
    notBuilt();
}

void otherPowers::changeCameraToThirdOrFirstView(bool) {
    notBuilt();
}

void otherPowers::setAimModeSide(bool) {
    notBuilt();
}

// Without a player controller the character counts as not busy. Otherwise one open interface is
// enough: the checks run in order and stop at the first that holds, so with a device in use
// neither menu is asked about.
bool otherPowers::playerIsBusy() {
    if (!playerControllerManager) return false;
    return playerControllerManager->isUsingDevice() || playerControllerManager->isUsingSubMenu() ||
           playerControllerManager->isPlayerMenuActive();
}

void otherPowers::useAimMode() {
    notBuilt();
}

void otherPowers::enableOrDisablePowerCursor(bool) {
    notBuilt();
}

void otherPowers::inputSetAimPowerState(bool) {
    notBuilt();
}

void otherPowers::inputHoldOrReleaseShootPower(bool) {
    notBuilt();
}

void otherPowers::inputHoldShootPower() {
    notBuilt();
}

}  // namespace Velmora
