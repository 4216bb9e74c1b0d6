/*
 * Access by name to a character's stats, where setting a value and adding to one do nothing while
 * `playerStatsActive` is off.
 */
#include "framework/StatsSystem/playerStatsSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

float playerStatsSystem::getStatValue(const std::string&) {
    notBuilt();
    return 0;
}

void playerStatsSystem::increasePlayerStat(const std::string&, float) {
    notBuilt();
}

void playerStatsSystem::enableOrDisableBoolPlayerStat(const std::string&, bool) {
    notBuilt();
}

void playerStatsSystem::updateStatValue(const std::string&, float) {
    // Checked first, so inactive stats ignore a request whatever its name.
    if (!playerStatsActive) return;
    notBuilt();
}

void playerStatsSystem::addOrRemovePlayerStatAmount(const std::string&, float) {
    if (!playerStatsActive) return;
    notBuilt();
}

}  // namespace Velmora
