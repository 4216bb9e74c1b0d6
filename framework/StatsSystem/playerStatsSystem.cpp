#include "framework/StatsSystem/playerStatsSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerStatsSystem::updateStatValue(const std::string&, float) {
    if (!playerStatsActive) return;
    notBuilt();
}

}  // namespace Velmora
