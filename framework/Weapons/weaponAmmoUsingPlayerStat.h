#pragma once

#include "framework/Framework.h"

namespace Velmora {

class playerStatsSystem;

/// Makes a weapon spend a named stat of its character, energy for one, on each shot: a weapon event bound in the
/// scene calls `useWeaponAmmo`.
class weaponAmmoUsingPlayerStat : public engine::Component {
public:
    Ref<playerStatsSystem> mainPlayerStatsSystem;
    std::string statToUseName;
    float amountToUsePerShoot = 0;

    /// Spends `amountToUsePerShoot` of the stat; an unknown stat or inactive stats change nothing.
    void useWeaponAmmo();
};

}  // namespace Velmora
