/*
 * Defines an objectStatsSystem method that just calls notBuilt().
 */
#include "engine/Scene/Scene.h"
#include "framework/StatsSystem/objectStatsSystem.h"

namespace Velmora {

using namespace engine;

void objectStatsSystem::addObjectStatsToMainManager() {
    notBuilt();
}

}  // namespace Velmora
