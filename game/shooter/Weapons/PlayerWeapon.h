#pragma once

#include "game/Game.h"

namespace Brackwater {

class PlayerWeapon : public engine::Component {
public:
    int bulletsInMag = 0;
    int bulletAll = 0;

    int BulletsInMag() const { return bulletsInMag; }
};

}  // namespace Brackwater
