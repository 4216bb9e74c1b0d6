#pragma once

#include <optional>

#include "game/shooter/Weapons/WeaponModelData.h"

namespace engine {
class Picture;
}

namespace Brackwater {

class DoubleButton;
class InventoryWeaponUp;
class UIInventoryWeaponUnit;

/// The weapons that the player owns, at most one of each kind, and the bar from which they are chosen. It restores them
/// when a location starts and records every change of their ammunition. One in each location scene.
class InventoryWeaponSystem : public engine::Component {
public:
    /// Which weapon of a kind is owned.
    struct IndexObjectWeapon {
        int index = -1;  ///< Its `idTag`; -1 for none.
    };

    static constexpr float TIME_SHOW = 0.35f;  ///< Seconds that the bar stays open after a choice.

    Ref<PlayerBehaviour> player;
    Ref<DoubleButton> doubleButton;  ///< Opens and closes the bar.
    List<Ref<UIInventoryWeaponUnit>> uIInventoryWeaponUnits;  ///< By `WeaponUnitType`.
    List<Ref<PlayerWeapon>> playerWeaponsGun;  ///< By `idTag`.
    List<Ref<InventoryWeaponUp>> inventoryWeaponUps;  ///< A stand or a stand's template for every weapon there is.
    /// The icon of the trigger for the hands: it shows the weapon chosen for them, the fists, the bat or another.
    Ref<engine::Picture> hitButtonIcon;

    void Construct(Shared<WeaponsModule> weaponsModule) { _weaponsModule = weaponsModule; }
    static Ref<InventoryWeaponSystem> Instance() { return instance; }

    /// Takes the current weapon again, if there is one yet.
    void TakeWeapon() { TakeWeapon(currentWeaponModelData); }
    /// The player has this weapon in its slot already: taking it again only fills its ammunition.
    bool Owns(const WeaponModelData& model) const;
    /// The player owns this weapon and a stand has nothing to add to it: a gun with a full magazine and reserve, or
    /// a weapon that takes no ammunition.
    bool IsFull(const WeaponModelData& model) const;

protected:
    void onCreate() override { instance = this; }
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

private:
    using Model = std::optional<WeaponModelData>;

    /// Then takes the weapon of the kind held last, unless that is the gravity gun, or else the first that fires.
    void LoadWeapons(std::optional<WeaponUnitType> held);
    void SetStartWeapon(WeaponUnitType kind, int idTag);
    void AddWeaponInventoryWeapon(WeaponUnitType kind, int idTag, int ammo, int mag);
    void OnRestartBulletWeaponInventoryWeapon(WeaponUnitType kind, int idTag);
    /// A gun that has a load to give and was saved with nothing in its reserve or magazine.
    bool spentGun(WeaponUnitType kind, const WeaponInfo& saved) const;
    void replaceRecord(WeaponUnitType kind, int idTag, int bullet, int bulletsInMag);
    Model FindWeaponModelData(WeaponUnitType kind, int idTag) const;
    /// The owned weapon of the kind held last, unless that is the gravity gun, or else the first owned one that fires.
    Model weaponToHold(std::optional<WeaponUnitType> held) const;

    void TakeWeapon(Model model);
    void ActiveTakeHitWapon(int idTag);
    void ActiveTakeGunWapon(int idTag);
    UIInventoryWeaponUnit& slotOf(WeaponUnitType kind) const;
    void makeCurrent(UIInventoryWeaponUnit& slot);
    static void SetBulletCountInUIInventory(UIInventoryWeaponUnit& slot, WeaponUnitType kind, int bullet,
                                            int bulletsInMag);

    void OnFireOutBulletPlayerWeapon(Ref<InventoryWeaponUp> stand, int bullet, int bulletInMag);
    void OnTriggerEnterInventoryWeapon(Ref<SceneObject> standObject);
    void OnActiveInventoryWeaponUnit(Ref<UIInventoryWeaponUnit> slot);
    void HideTime();
    /// "Try again" after a death: every gun comes back with its magazine loaded from its reserve.
    void OnReplay();

    List<IndexObjectWeapon> indexObjectWeapons;  ///< One for each slot.
    Ref<UIInventoryWeaponUnit> currentuIInventoryWeaponUnit;
    Model currentWeaponModelData;
    Shared<WeaponsModule> _weaponsModule;

    static inline Ref<InventoryWeaponSystem> instance;
};

}  // namespace Brackwater
