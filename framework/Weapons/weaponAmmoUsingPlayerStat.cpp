/*
 * Passes the configured stat name and amount to the linked stats system, and does nothing without
 * one.
 */
#include "framework/Weapons/weaponAmmoUsingPlayerStat.h"

#include "engine/Scene/Scene.h"
#include "framework/StatsSystem/playerStatsSystem.h"

namespace Velmora {

void weaponAmmoUsingPlayerStat::useWeaponAmmo() {
    if (mainPlayerStatsSystem) mainPlayerStatsSystem->usePlayerStat(statToUseName, amountToUsePerShoot);
}

}  // namespace Velmora
