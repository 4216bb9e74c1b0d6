/*
 * Switches two vehicle prompts by events: detection governs the one for getting in, and getting in
 * or out governs the other.
 */
#include "game/shooter/UI/VehicleDetection.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater::UI {

void VehicleDetection::Subscribe() {
    showOn(Events::SceneLoaded);
    hideOn(Events::GameFinished);
    listen(Events::PlayerDetectVehicle, &VehicleDetection::showGetIn);
    listen(Events::PlayerUndetectVehicle, &VehicleDetection::hideGetIn);
    listen(Events::PlayerGetInVehicle, &VehicleDetection::showGetOut);
    listen(Events::PlayerGetOutVehicle, &VehicleDetection::hideGetOut);
}

// Clears both, so that neither stays from before until an event asks for it.
void VehicleDetection::OnStartShowing() {
    hideGetIn();
    hideGetOut();
}

void VehicleDetection::showGetIn() {
    getInVehichleUI->setActive(true);
}

void VehicleDetection::hideGetIn() {
    getInVehichleUI->setActive(false);
}

void VehicleDetection::showGetOut() {
    // Getting in replaces the first prompt by itself, without relying on an undetect event.
    hideGetIn();
    getOutVehicleUI->setActive(true);
}

void VehicleDetection::hideGetOut() {
    getOutVehicleUI->setActive(false);
}

}  // namespace Brackwater::UI
