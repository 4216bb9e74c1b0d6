#pragma once

#include "game/shooter/AI/Weapons/HandGunWeapon.h"

namespace Brackwater {

/// An NPC's guns, of which one is shown.
class HandGunWeapons : public engine::Component {
public:
    Ref<Transform> ownerTransform;
    List<Ref<HandGunWeapon>> handGunWeapons;  ///< By `HandGunType`.

    /// Selects and shows that gun. An index outside the list leaves the hand empty, and gives no gun.
    Ref<HandGunWeapon> GetHandGun(int index);
    /// The same, for the gun's numbers; null without a gun.
    const HandGunAttackData* GetHandGunAttackData(int index);

protected:
    void onCreate() override;

private:
    Ref<HandGunWeapon> gunAt(int index) const;

    int currentIndex = -1;
};

}  // namespace Brackwater
