#pragma once

#include "game/Advertising/WeaponDialog.h"
#include "game/shooter/Weapons/WeaponModelData.h"

namespace Brackwater {

/// A weapon stand: a trigger that offers its weapon for an advertisement, any number of times.
/// A stand, or its template, is also what identifies a weapon to the inventory.
class InventoryWeaponUp : public engine::Component {
public:
    Brackwater::WeaponModelData weaponModelData;

    /// The advertisement was watched; the argument is the stand's object.
    static inline Event<Ref<SceneObject>> OnTriggerEnterInventoryWeaponEvent;

    void Construct(Ref<ObjectPool> pool, Shared<AdvertisingModule> advertisingModule);
    const Brackwater::WeaponModelData& WeaponModelData() const { return weaponModelData; }

protected:
    void onStart() override;
    void onTriggerEnter(engine::Collider& visitor) override;
    void onTriggerExit(engine::Collider& visitor) override;

private:
    /// Unset unless the visitor is the player, with a dialog and an inventory.
    static Ref<WeaponDialogPanel> panelFor(const engine::Collider& visitor);
    void SetActionForWeaponReward();
    void SpawnTakeEffect();

    Ref<engine::ParticleSystem> _takeWeaponEffect;  ///< A template. It is put away after its particles' lifetime.
    Ref<Transform> _transformViewModel;  ///< The weapon on show, where the effect appears.
    Ref<engine::Collider> _collider;  ///< The one on this object, unless set.
    Ref<ObjectPool> _pool;
    Shared<AdvertisingModule> _advertisingModule;
};

}  // namespace Brackwater
