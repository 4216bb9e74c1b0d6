#include "framework/GrabObjects/grabObjects.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void grabObjects::enableOrDisableGeneralCursorFromExternalComponent(bool) {
    notBuilt();
}

bool grabObjects::isGrabbedObject() {
    notBuilt();
    return false;
}

void grabObjects::checkIfDropObject(Ref<SceneObject>) {
    notBuilt();
}

void grabObjects::checkIfDropObject() {
    notBuilt();
}

bool grabObjects::checkIfObjectCanBePlaced(Ref<SceneObject>) {
    notBuilt();
    return true;
}

void grabObjects::keepOrCarryGrabbebObject(bool) {
    notBuilt();
}

void grabObjects::grabPhysicalObjectExternally(Ref<SceneObject>) {
    notBuilt();
}

bool grabObjects::isCurrentObjectToGrabFound(Ref<SceneObject>) {
    notBuilt();
    return false;
}

void grabObjects::increaseStrengthAmountAndUpdateStat(float) {
    notBuilt();
}

void grabObjects::checkPhysicalObjectGrabbedPosition(bool) {
    notBuilt();
}

void grabObjects::dropObject() {
    notBuilt();
}

}  // namespace Velmora
