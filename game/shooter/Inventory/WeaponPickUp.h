#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Lets the `PlayerWeapon` on this object be dropped and picked up again. It needs a collider, which becomes a trigger.
class WeaponPickUp : public engine::Component {
public:
    Ref<Transform> parentBone;  ///< The hand that holds it; its first parent, unless set.
    Vec3 localPosition;  ///< Its pose in that hand.
    Vec3 localEulerAngles;

    Event<> OnWeaponPickedUpEvent;
    Event<> OnWeaponDroppedEvent;

    /// Leaves the weapon in front of its holder.
    void DropWeapon();
    /// Does nothing when the player cannot carry another.
    void PickUpWeapon(Ref<PlayerBehaviour> player);

protected:
    void onCreate() override;

private:
    Ref<engine::Collider> _collider;
    Ref<PlayerWeapon> _playerWeapon;
};

}  // namespace Brackwater
