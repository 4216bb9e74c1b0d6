#include "framework/GrabObjects/putObjectSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void putObjectSystem::onCreate() {
    notBuilt();
}

void putObjectSystem::onUpdate() {
    notBuilt();
}

void putObjectSystem::onTriggerEnter(engine::Collider&) {
    notBuilt();
}

void putObjectSystem::onTriggerExit(engine::Collider&) {
    notBuilt();
}

void putObjectSystem::checkTriggerInfo(bool, Ref<SceneObject>) {
    notBuilt();
}

void putObjectSystem::removePlacedObject() {
    notBuilt();
}

void putObjectSystem::removeObject() {
    notBuilt();
}

void putObjectSystem::destroyCurrentObjectPlaced() {
    notBuilt();
}

void putObjectSystem::dropCurrentObjectPlaced(bool) {
    notBuilt();
}

void putObjectSystem::disableObjectPlacedFromGrab() {
    notBuilt();
}

void putObjectSystem::increaseNumberObjectsPlaced() {
    notBuilt();
}

void putObjectSystem::decreaseNumberObjectsPlaced() {
    notBuilt();
}

void putObjectSystem::resetNumberObjectsPlaced() {
    notBuilt();
}

void putObjectSystem::pausePutObject() {
    notBuilt();
}

void putObjectSystem::resetPlacedObjectValues() {
    notBuilt();
}

void putObjectSystem::stopMoveObjectToPlaceCoroutine() {
    notBuilt();
}

void putObjectSystem::stopPausePutObjectCoroutine() {
    notBuilt();
}

void putObjectSystem::checkIfCanBePlaced(bool) {
    notBuilt();
}

Ref<SceneObject> putObjectSystem::canBeDragged(Ref<SceneObject>) {
    notBuilt();
    return {};
}

Routine putObjectSystem::placeObjectIntoPosition(bool) {
    notBuilt();
    co_return;
}

Routine putObjectSystem::pausePutObjectLater() {
    notBuilt();
    co_return;
}

void putObjectSystem::playSound(bool) {
    notBuilt();
}

void putObjectSystem::checkObjectLimits() {
    notBuilt();
}

}  // namespace Velmora
