#include "framework/Player/GenericModelController/customCharacterControllerBase.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void customCharacterControllerBase::setCharacterControllerActiveState(bool) {
    notBuilt();
}

}  // namespace Velmora
