/*
 * Defines electronicDevice's manual player assignment as a body that only calls notBuilt.
 */
#include "framework/Devices/electronicDevice.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void electronicDevice::setPlayerManually(Ref<SceneObject>) {
    notBuilt();
}

}  // namespace Velmora
