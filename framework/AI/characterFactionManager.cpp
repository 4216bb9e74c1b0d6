#include "framework/AI/characterFactionManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

bool characterFactionManager::isCharacterEnemy(const std::string&) {
    notBuilt();
    return false;
}

void characterFactionManager::removeCharacterDeadFromFaction() {
    notBuilt();
}

void characterFactionManager::changeCharacterToFaction(const std::string&) {
    notBuilt();
}

void characterFactionManager::addCharacterFromFaction() {
    notBuilt();
}

}  // namespace Velmora
