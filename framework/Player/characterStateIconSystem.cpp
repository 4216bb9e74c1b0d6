#include "framework/Player/characterStateIconSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void characterStateIconSystem::setCharacterStateIcon(const std::string&) {
    notBuilt();
}

void characterStateIconSystem::disableCharacterStateIcon() {
    notBuilt();
}

}  // namespace Velmora
