/*
 * Fills a button per slot from the player's weapons as the element starts showing, and keeps the
 * slot under the pointer in selectedButtonId for the derived choosers to send on. The buttons
 * report their own buttonID, so an empty slot selects -1, the same as no slot at all.
 */
#include "game/shooter/UI/WeaponChoose/WeaponChoose.h"

#include "engine/Scene/Scene.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/UI/WeaponChoose/WeaponChooseButton.h"
#include "game/shooter/Weapons/PlayerWeapon.h"

using namespace engine;

namespace Brackwater::UI {

namespace {

Ref<PlayerWeapon> weaponIn(int slot) {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    // Without a player, or past the end of the weapon list, the slot counts as empty.
    if (!player || !player->weaponSettings.AllWeapons.hasIndex(slot)) return nullptr;
    return player->weaponSettings.AllWeapons[slot];
}

}  // namespace

void WeaponChoose::Subscribe() {
    for (const Ref<WeaponChooseButton> button : buttons) {
        button->onSelected.subscribe(this, [this](int id) { selectedButtonId = id; });
        button->onDeselected.subscribe(this, [this] { selectedButtonId = -1; });
    }
}

void WeaponChoose::Unsubscribe() {
    CanvasElement::Unsubscribe();
    for (const Ref<WeaponChooseButton> button : buttons) {
        button->onSelected.unsubscribe(this);
        button->onDeselected.unsubscribe(this);
    }
}

void WeaponChoose::OnStartShowing() {
    // The slot of the last showing would otherwise stay chosen until the pointer met a button.
    selectedButtonId = -1;
    for (int slot = 0; slot < buttons.count(); ++slot) showSlot(slot);
}

void WeaponChoose::showSlot(int slot) {
    WeaponChooseButton& button = *buttons[slot];
    const Ref<PlayerWeapon> weapon = weaponIn(slot);
    // 12 in the magazine and a BulletAll() of 48 show as 60.
    button.SetInfo(weapon ? std::to_string(weapon->BulletsInMag + weapon->BulletAll()) : "");
    button.SetWeaponIcon(weapon ? weaponIcons->GetIconByGameObjectTag(weapon->object().tag()) : nullptr);
    button.buttonID = weapon ? slot : -1;
}

}  // namespace Brackwater::UI
