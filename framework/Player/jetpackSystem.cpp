#include "framework/Player/jetpackSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

void jetpackSystem::getJetpackFuel(float) {
    notBuilt();
}

}  // namespace Velmora
