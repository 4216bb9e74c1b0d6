#include "framework/Devices/destroyGameObject.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void destroyGameObject::checkToDestroyObjectInTime(bool /*callingFromStart*/) {
    notBuilt();
}

}  // namespace Velmora
