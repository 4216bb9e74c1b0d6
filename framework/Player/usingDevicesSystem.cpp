#include "framework/Player/usingDevicesSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void usingDevicesSystem::clearDeviceList() {
    notBuilt();
}

void usingDevicesSystem::addDeviceToList(Ref<SceneObject>) {
    notBuilt();
}

void usingDevicesSystem::updateClosestDeviceList() {
    notBuilt();
}

void usingDevicesSystem::useCurrentDevice(Ref<SceneObject>) {
    notBuilt();
}

}  // namespace Velmora
