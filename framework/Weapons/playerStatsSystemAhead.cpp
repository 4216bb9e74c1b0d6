/*
 * Reaches `notBuilt` only while `playerStatsActive` is set; otherwise the request ends quietly.
 */
#include "engine/Scene/Scene.h"
#include "framework/StatsSystem/playerStatsSystem.h"

namespace Velmora {

using namespace engine;

void playerStatsSystem::usePlayerStat(const std::string&, float) {
    if (!playerStatsActive) return;
    notBuilt();
}

}  // namespace Velmora
