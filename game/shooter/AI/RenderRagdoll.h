#pragma once

#include "game/Game.h"

namespace Brackwater {

class RenderRagdoll : public engine::Component {
public:
    void SetWeaponRightHitWeapon(bool isActive);
    void SetWeaponRightGunWepon(bool isActive);
};

}  // namespace Brackwater
