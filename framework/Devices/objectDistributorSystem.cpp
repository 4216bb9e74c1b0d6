#include "framework/Devices/objectDistributorSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void objectDistributorSystem::onCreate() {
    notBuilt();
}

void objectDistributorSystem::onTriggerExit(engine::Collider&) {
    notBuilt();
}

void objectDistributorSystem::spawnObject() {
    notBuilt();
}

void objectDistributorSystem::stopDistributorCoroutine() {
    notBuilt();
}

void objectDistributorSystem::removeDeviceFromList() {
    notBuilt();
}

Routine objectDistributorSystem::openAndSpawn() {
    notBuilt();
    co_return;
}

Routine objectDistributorSystem::closeAfterTaken() {
    notBuilt();
    co_return;
}

void objectDistributorSystem::showUnits() {
    notBuilt();
}

}  // namespace Velmora
