#include "framework/Devices/fadeObject.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void fadeObject::activeVanish(float /*speed*/) {
    notBuilt();
}

}  // namespace Velmora
