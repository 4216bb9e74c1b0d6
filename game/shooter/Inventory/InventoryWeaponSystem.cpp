/*
 * Keeps the owned `idTag` of each kind, the weapon in the player's hands, the card in the bar and
 * the stored ammunition in step. At the start it restores the stored weapons or gives a starting
 * set; after that, stands, shots, choices in the bar and a replay arrive as events. `TakeWeapon`
 * fills a slot and the hands, while ammunition is written by separate methods, so callers pair the
 * two. The number of a `WeaponUnitType` is the index of its slot and card and the key of its
 * record.
 */
#include "game/shooter/Inventory/InventoryWeaponSystem.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Picture.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/Modules/WeaponsModule.h"
#include "game/shooter/AI/Weapons/HandHitWeapons.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/Inventory/DoubleButton.h"
#include "game/shooter/Inventory/InventoryWeaponUp.h"
#include "game/shooter/Inventory/UIInventoryWeaponUnit.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/Weapons/PlayerWeapon.h"

using namespace engine;

namespace Brackwater {

using enum WeaponUnitType;

namespace {

constexpr int noAmmunition = -1;  ///< The reserve of the unarmed kind.

// The `idTag` of each starting weapon. Two of them can be 0 because guns and melee weapons are
// numbered apart: only a gun's tag is an index into `playerWeaponsGun`.
constexpr int bareHands = 0;
constexpr int gravityGun = 0;
constexpr int firstAssaultRifle = 2;

constexpr int indexOf(WeaponUnitType kind) {
    return static_cast<int>(kind);
}

/// The kind in the player's hands, kept from one load of a location to the next while the program runs: "Try again"
/// gives it back, unless it is the gravity gun.
std::optional<WeaponUnitType> heldKind;
const StateReset reset([] { heldKind.reset(); });

}  // namespace

bool InventoryWeaponSystem::Owns(const WeaponModelData& model) const {
    // The slot list is empty until `onStart` fills it, so before that no weapon counts as owned.
    const int slot = indexOf(model.weaponUnitType);
    return slot >= 0 && slot < indexObjectWeapons.count() && indexObjectWeapons[slot].index == model.idTag;
}

bool InventoryWeaponSystem::IsFull(const WeaponModelData& model) const {
    if (!Owns(model)) return false;
    if (model.weaponUnitType == W_00_Melee || model.weaponUnitType == W_02_Gravity) return true;
    if (!playerWeaponsGun.hasIndex(model.idTag) || !playerWeaponsGun[model.idTag]) return false;
    const PlayerWeapon& gun = *playerWeaponsGun[model.idTag];
    // Both have to be at their limit: a full magazine over a half-used reserve still leaves a
    // stand something to add.
    return gun.BulletsInMag >= gun.MagCapacity && gun.BulletAll() >= gun.BulletsAmount();
}

void InventoryWeaponSystem::onEnable() {
    PlayerWeapon::OnFireOutBulletEvent.subscribe(this, &InventoryWeaponSystem::OnFireOutBulletPlayerWeapon);
    InventoryWeaponUp::OnTriggerEnterInventoryWeaponEvent.subscribe(
        this, &InventoryWeaponSystem::OnTriggerEnterInventoryWeapon);
    UIInventoryWeaponUnit::OnActiveInventoryWeaponUnitEvent.subscribe(
        this, &InventoryWeaponSystem::OnActiveInventoryWeaponUnit);
    Events::GameReplay.Add(this, &InventoryWeaponSystem::OnReplay);
}

// The weapon, stand and card events are static and outlive this component, so each subscription
// made in `onEnable` has to be undone here.
void InventoryWeaponSystem::onDisable() {
    PlayerWeapon::OnFireOutBulletEvent.unsubscribe(this);
    InventoryWeaponUp::OnTriggerEnterInventoryWeaponEvent.unsubscribe(this);
    UIInventoryWeaponUnit::OnActiveInventoryWeaponUnitEvent.unsubscribe(this);
    Events::GameReplay.Remove(this, &InventoryWeaponSystem::OnReplay);
}

void InventoryWeaponSystem::onStart() {
    // `TakeWeapon` writes into this list by kind, so it needs an entry for each card before any
    // weapon is taken.
    indexObjectWeapons.assign(uIInventoryWeaponUnits.size(), {});
    for (const Ref<UIInventoryWeaponUnit>& slot : uIInventoryWeaponUnits) slot->object().setActive(false);
    // Copied now because `makeCurrent` on the next line overwrites `heldKind` with the gravity
    // gun.
    const std::optional<WeaponUnitType> held = heldKind;
    makeCurrent(slotOf(W_02_Gravity));

    if (_weaponsModule->AreThereAnyWeapons()) {
        LoadWeapons(held);
        return;
    }
    // Each weapon taken replaces the one before it in the hands, so the order matters: the rifle
    // comes last and is what a new player holds.
    SetStartWeapon(W_00_Melee, bareHands);
    SetStartWeapon(W_02_Gravity, gravityGun);
    SetStartWeapon(W_01_Assault_Rifle, firstAssaultRifle);
}

void InventoryWeaponSystem::LoadWeapons(std::optional<WeaponUnitType> held) {
    for (int index = indexOf(W_00_Melee); index <= indexOf(W_07_Special_Weapon); ++index) {
        const auto kind = static_cast<WeaponUnitType>(index);
        WeaponInfo saved;
        if (!_weaponsModule->TryGetWeaponsInfo(kind, saved)) continue;

        // What was left of a gun carries over, but a gun spent to nothing comes back with its full load, as it was
        // given: otherwise a visit could begin with an empty gun and no supply short of a stand.
        if (spentGun(kind, saved))
            OnRestartBulletWeaponInventoryWeapon(kind, saved.Id);
        else
            AddWeaponInventoryWeapon(kind, saved.Id, saved.AmmoCount, saved.MagazineCount);
        // If no stand carries this kind and tag, the lookup is empty and the slot stays unowned.
        TakeWeapon(FindWeaponModelData(kind, saved.Id));
    }
    // The last kind restored is in the hands now, which would mostly be the gravity gun.
    if (const Model model = weaponToHold(held)) TakeWeapon(model);
}

bool InventoryWeaponSystem::spentGun(WeaponUnitType kind, const WeaponInfo& saved) const {
    if (kind == W_00_Melee || kind == W_02_Gravity || !playerWeaponsGun.hasIndex(saved.Id)) return false;
    const PlayerWeapon& gun = *playerWeaponsGun[saved.Id];
    const bool hasLoad = gun.BulletsAmount() > 0 || gun.MagCapacity > 0;
    // Both counts have to be used up: an empty magazine with 12 in reserve is restored as saved. A
    // gun that has no load to give is not spent either, since a refill would change nothing.
    return hasLoad && saved.AmmoCount <= 0 && saved.MagazineCount <= 0;
}

InventoryWeaponSystem::Model InventoryWeaponSystem::weaponToHold(std::optional<WeaponUnitType> held) const {
    const auto owned = [&](WeaponUnitType kind) -> Model {
        const int slot = indexOf(kind);
        if (!indexObjectWeapons.hasIndex(slot) || indexObjectWeapons[slot].index < 0) return std::nullopt;
        return FindWeaponModelData(kind, indexObjectWeapons[slot].index);
    };
    // Except for the gravity gun: the greeting page that starts each visit tells the player to fire with the red
    // button, which with the gravity gun in hand would be its magnet.
    if (held && *held != W_02_Gravity)
        if (const Model model = owned(*held)) return model;
    // Starts after the melee kind, so fists are not a candidate. If only fists and the gravity gun
    // are owned the result is empty, and `LoadWeapons` leaves the weapon it restored last in the
    // hands.
    for (int index = indexOf(W_01_Assault_Rifle); index <= indexOf(W_07_Special_Weapon); ++index)
        if (static_cast<WeaponUnitType>(index) != W_02_Gravity)
            if (const Model model = owned(static_cast<WeaponUnitType>(index))) return model;
    return std::nullopt;
}

void InventoryWeaponSystem::SetStartWeapon(WeaponUnitType kind, int idTag) {
    // Without a current player system this call does nothing, yet the weapon is still taken below.
    OnRestartBulletWeaponInventoryWeapon(kind, idTag);
    TakeWeapon(FindWeaponModelData(kind, idTag));
}

void InventoryWeaponSystem::AddWeaponInventoryWeapon(WeaponUnitType kind, int idTag, int ammo, int mag) {
    if (!WorldSystem::currentPlayerSystem()) return;

    if (kind == W_00_Melee) {
        // Melee is recorded with a reserve of -1 whatever was passed in, and no gun is touched.
        replaceRecord(kind, idTag, noAmmunition, 0);
    } else {
        playerWeaponsGun[idTag]->ResetBullet();
        replaceRecord(kind, idTag, ammo, mag);
        playerWeaponsGun[idTag]->SetBullet(ammo, mag);
    }
    SetBulletCountInUIInventory(slotOf(kind), kind, ammo, mag);
}

void InventoryWeaponSystem::OnRestartBulletWeaponInventoryWeapon(WeaponUnitType kind, int idTag) {
    if (!WorldSystem::currentPlayerSystem()) return;

    WeaponInfo full{noAmmunition, 0, idTag};
    if (kind != W_00_Melee) {
        PlayerWeapon& gun = *playerWeaponsGun[idTag];
        gun.ResetBullet();
        // A gun with an amount of 90 and a magazine of 30 is recorded as 90 and 30, and its card
        // reads 30/90.
        full = {gun.BulletsAmount(), gun.MagCapacity, idTag};
    }
    replaceRecord(kind, idTag, full.AmmoCount, full.MagazineCount);
    SetBulletCountInUIInventory(slotOf(kind), kind, full.AmmoCount, full.MagazineCount);
    _weaponsModule->SetWeaponsInfo(kind, full);
}

void InventoryWeaponSystem::replaceRecord(WeaponUnitType kind, int idTag, int bullet, int bulletsInMag) {
    // The old record of the kind goes first, whatever its tag, so that the new weapon takes its
    // place instead of standing beside it.
    _weaponsModule->CurrentWeapons().remove(_weaponsModule->GetWeaponInventary(indexOf(kind)));
    _weaponsModule->TryAddWeaponInventary(makeShared<PlayerData::WeaponInventary>(PlayerData::WeaponInventary{
        .idWeaponUnitType = indexOf(kind), .idTag = idTag, .bullet = bullet, .bulletsInMag = bulletsInMag}));
}

// The stands serve as the catalogue of weapons: one that no stand in the list offers is not found,
// even if it is stored as owned.
InventoryWeaponSystem::Model InventoryWeaponSystem::FindWeaponModelData(WeaponUnitType kind, int idTag) const {
    for (const Ref<InventoryWeaponUp>& stand : inventoryWeaponUps) {
        const WeaponModelData& model = stand->WeaponModelData();
        if (model.weaponUnitType == kind && model.idTag == idTag) return model;
    }
    return std::nullopt;
}

void InventoryWeaponSystem::TakeWeapon(Model model) {
    if (!model) return;

    currentWeaponModelData = model;
    UIInventoryWeaponUnit& slot = slotOf(model->weaponUnitType);
    slot.SetSprite(model->sprite);
    slot.SetText(model->name);
    if (model->weaponUnitType == W_00_Melee)
        ActiveTakeHitWapon(model->idTag);
    else
        ActiveTakeGunWapon(model->idTag);
    // A second weapon of the same kind overwrites the tag here, which ends the ownership of the
    // first.
    indexObjectWeapons[indexOf(model->weaponUnitType)].index = model->idTag;
    makeCurrent(slot);
}

void InventoryWeaponSystem::ActiveTakeHitWapon(int idTag) {
    if (const Model model = FindWeaponModelData(W_00_Melee, idTag); model && model->sprite && hitButtonIcon)
        hitButtonIcon->sprite = model->sprite;
    // A melee weapon is not held as a gun, so the gun is put away and its index cleared before the
    // hit index and attack data are set from the tag.
    player->HideCurrentWeapon();
    player->SetCurrentWeaponIndex(PlayerBehaviour::noWeapon);
    player->SetIndexHitWeapon(idTag);
    player->HandHitWeapons()->SetHandHitAttackData(idTag);
}

void InventoryWeaponSystem::ActiveTakeGunWapon(int idTag) {
    player->SetCurrentWeapon(idTag);
}

UIInventoryWeaponUnit& InventoryWeaponSystem::slotOf(WeaponUnitType kind) const {
    return *uIInventoryWeaponUnits[indexOf(kind)];
}

void InventoryWeaponSystem::makeCurrent(UIInventoryWeaponUnit& slot) {
    // A slot that is not in the list gives -1 and leaves `heldKind` as it was.
    if (const int index = uIInventoryWeaponUnits.indexOf(&slot); index >= 0)
        heldKind = static_cast<WeaponUnitType>(index);
    // The old card is switched off before the new one is switched on. Both may be the same card,
    // and in the other order it would end up switched off.
    if (currentuIInventoryWeaponUnit) currentuIInventoryWeaponUnit->SetIsActiveUnit(false);
    currentuIInventoryWeaponUnit = slot;
    // `onStart` hides the cards, so a card appears in the bar the first time its slot becomes
    // current.
    slot.object().setActive(true);
    slot.SetIsActiveUnit(true);
}

void InventoryWeaponSystem::SetBulletCountInUIInventory(UIInventoryWeaponUnit& slot, WeaponUnitType kind, int bullet,
                                                        int bulletsInMag) {
    // Fists and the gravity gun use no ammunition, so their cards count none. The others read as the HUD does: the
    // magazine, then the reserve.
    if (bullet == noAmmunition || kind == W_00_Melee || kind == W_02_Gravity)
        slot.SetBulletCountText(false, "");
    else
        slot.SetBulletCountText(true, fmt::format("{}/{}", bulletsInMag, bullet));
}

void InventoryWeaponSystem::OnFireOutBulletPlayerWeapon(Ref<InventoryWeaponUp> stand, int bullet, int bulletInMag) {
    const WeaponUnitType kind = stand->WeaponModelData().weaponUnitType;
    const int idTag = stand->WeaponModelData().idTag;
    if (kind == W_00_Melee || kind == W_02_Gravity) return;

    const WeaponsModule::Carried record = _weaponsModule->GetWeaponInventary(indexOf(kind), idTag);
    // A shot from a gun that has no record changes neither the card nor the stored counts.
    if (!record) return;

    // Clamped at 0 because -1 means `noAmmunition`, which would make the card hide its count.
    record->bullet = std::max(bullet, 0);
    record->bulletsInMag = std::max(bulletInMag, 0);
    SetBulletCountInUIInventory(*currentuIInventoryWeaponUnit, kind, record->bullet, record->bulletsInMag);
    _weaponsModule->SetWeaponsInfo(kind, {record->bullet, record->bulletsInMag, idTag});
}

void InventoryWeaponSystem::OnTriggerEnterInventoryWeapon(Ref<SceneObject> standObject) {
    const Ref<InventoryWeaponUp> stand = standObject ? standObject->getComponent<InventoryWeaponUp>() : nullptr;
    if (!stand) return;

    const WeaponModelData& model = stand->WeaponModelData();
    TakeWeapon(model);
    // The load is set to full, not added to: a gun with 10 rounds left in a magazine of 30 ends at
    // 30, not 40.
    OnRestartBulletWeaponInventoryWeapon(model.weaponUnitType, model.idTag);
}

void InventoryWeaponSystem::OnActiveInventoryWeaponUnit(Ref<UIInventoryWeaponUnit> slot) {
    // A dead player switches nothing: the slot that was chosen stays so.
    if (!player->IsAlive()) {
        // Undoes the choice on screen: the tapped card goes off, then the current one goes on
        // again. That order also suits a tap on the current card itself.
        slot->SetIsActiveUnit(false);
        if (currentuIInventoryWeaponUnit) makeCurrent(*currentuIInventoryWeaponUnit);
        return;
    }
    // Scheduled before the test below, so a tap on the current slot closes the bar too.
    callLater("HideTime", TIME_SHOW);
    const int index = uIInventoryWeaponUnits.indexOf(slot);
    // The index test also turns away a card that is not in the list, for which `indexOf` gives -1.
    if (slot == currentuIInventoryWeaponUnit || !indexObjectWeapons.hasIndex(index)) return;

    makeCurrent(*slot);
    const auto kind = static_cast<WeaponUnitType>(index);
    const int idTag = indexObjectWeapons[index].index;
    if (kind == W_00_Melee)
        ActiveTakeHitWapon(idTag);
    else
        ActiveTakeGunWapon(idTag);
    if (const Model model = FindWeaponModelData(kind, idTag)) currentWeaponModelData = model;
}

void InventoryWeaponSystem::OnReplay() {
    // A new life begins with the guns ready, not with the last rounds that the magazine held as he fell; the location
    // that comes restores them from what is written here. A replay from the pause menu goes on as it was, and a world
    // that keeps no record of the player has nothing to restore them from.
    if (player->IsAlive() || !WorldSystem::currentPlayerSystem()) return;

    for (int index = indexOf(W_01_Assault_Rifle); index <= indexOf(W_07_Special_Weapon); ++index) {
        const auto kind = static_cast<WeaponUnitType>(index);
        WeaponInfo saved;
        if (kind == W_02_Gravity || !_weaponsModule->TryGetWeaponsInfo(kind, saved)) continue;
        if (!playerWeaponsGun.hasIndex(saved.Id) || !playerWeaponsGun[saved.Id]) continue;

        const int reserve = std::max(saved.AmmoCount, 0), inMagazine = std::max(saved.MagazineCount, 0);
        // Moves rounds without creating any. With a magazine of 30 that holds 4 and a reserve of
        // 20, min(26, 20) = 20 are loaded, which leaves 24 in the magazine and 0 in reserve.
        const int loaded = std::min(std::max(playerWeaponsGun[saved.Id]->MagCapacity - inMagazine, 0), reserve);
        // The magazine is full or the reserve is empty. A gun with nothing in either stays at zero
        // here, and `LoadWeapons` then treats it as spent and refills it.
        if (loaded == 0) continue;
        // Only the stored counts change, in the record and in the weapon info; the guns and cards
        // of the present scene are left alone.
        replaceRecord(kind, saved.Id, reserve - loaded, inMagazine + loaded);
        _weaponsModule->SetWeaponsInfo(kind, {reserve - loaded, inMagazine + loaded, saved.Id});
    }
}

// `OnActiveInventoryWeaponUnit` schedules this by its name as a string, so a rename has to change
// both places.
void InventoryWeaponSystem::HideTime() {
    doubleButton->SetIsActive(false);
}

}  // namespace Brackwater
