#pragma once

#include "game/shooter/AI/Weapons/HandHitAttackData.h"

namespace Brackwater {

/// Fists, claws or a club. It only holds the numbers: striking is up to whoever carries it.
class HandHitWeapon : public engine::Component {
public:
    Brackwater::HandHitAttackData handHitAttackData;

    const Brackwater::HandHitAttackData& HandHitAttackData() const { return handHitAttackData; }
};

}  // namespace Brackwater
