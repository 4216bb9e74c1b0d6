#pragma once

#include "game/shooter/AI/Weapons/HandHitWeapon.h"

namespace Brackwater {

/// A character's hand-to-hand weapons, of which one is shown.
class HandHitWeapons : public engine::Component {
public:
    List<Ref<HandHitWeapon>> handHitWeapons;  ///< By `HandHitType`: the first stands for `None`.

    /// Selects and shows that weapon. Null for an index outside the list.
    const HandHitAttackData* SetHandHitAttackData(int index);
    int CurrentIndex() const { return currentIndex; }

    /// Whether the selected weapon is shown.
    bool IsActive() const { return isActive; }
    void SetIsActive(bool active);

protected:
    void onCreate() override;

private:
    Ref<HandHitWeapon> weaponAt(int index) const;
    void showCurrent(bool shown);

    int currentIndex = 0;
    bool isActive = false;
};

}  // namespace Brackwater
