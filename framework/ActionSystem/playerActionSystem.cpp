#include "framework/ActionSystem/playerActionSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerActionSystem::activateCustomAction(const std::string&) {
    notBuilt();
}

void playerActionSystem::stopCustomAction(const std::string&) {
    notBuilt();
}

void playerActionSystem::stopAllActions() {
    notBuilt();
}

void playerActionSystem::setCurrentCustomActionCategoryID(int) {
    notBuilt();
}

void playerActionSystem::updateAnimationMove() {
    notBuilt();
}

}  // namespace Velmora
