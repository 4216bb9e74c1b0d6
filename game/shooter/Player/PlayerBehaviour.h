#pragma once

#include "game/Game.h"

namespace Brackwater {

struct PlayerWeaponSettings {
    Ref<PlayerWeapon> CurrentWeapon;
    List<Ref<PlayerWeapon>> AllWeapons;
};

class PlayerBehaviour : public engine::Component {
public:
    PlayerWeaponSettings weaponSettings;
    float hp = 100;
    int currentWeaponIndex = 0;
    bool isDrivingVehicle = false;
    bool isUnarmedMode = false;

    bool IsDrivingVehicle() const { return isDrivingVehicle; }
    bool IsUnarmedMode() const { return isUnarmedMode; }

    static inline Ref<PlayerBehaviour> instance;
};

}  // namespace Brackwater
