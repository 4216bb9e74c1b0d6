/*
 * Hands a request to refresh the mission log to `notBuilt`.
 */
#include "framework/ObjectivesMissionSystem/objectiveLogSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void objectiveLogSystem::updateUIElements() {
    notBuilt();
}

}  // namespace Velmora
