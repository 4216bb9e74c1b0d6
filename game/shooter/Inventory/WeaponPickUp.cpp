/*
 * Moves a weapon between its holder's hand and the scene, with its trigger enabled only once it
 * has been dropped. Each change ends with an event, raised when parent, pose and collider are
 * already settled.
 */
#include "game/shooter/Inventory/WeaponPickUp.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/Weapons/PlayerWeapon.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr float dropDistance = 3;

}  // namespace

void WeaponPickUp::onCreate() {
    _collider = getComponent<Collider>();
    _collider->setTrigger(true);
    _playerWeapon = getComponent<PlayerWeapon>();
    // Remembered here because dropping clears the parent.
    if (!parentBone) parentBone = transform().parent();
}

void WeaponPickUp::DropWeapon() {
    const Vec3 ahead = getComponentInParent<PlayerBehaviour>()->transform().forward() * dropDistance;
    // The holder and the parent's height are found through the hierarchy, so this must precede the
    // detaching.
    transform().setPosition((transform().position() + ahead).withY(transform().parent()->position().y));
    transform().setParent(nullptr);
    _collider->setEnabled(true);
    OnWeaponDroppedEvent();
}

void WeaponPickUp::PickUpWeapon(Ref<PlayerBehaviour> player) {
    if (!player->CanPickUpWeapon()) return;

    player->PickUpWeapon(_playerWeapon);
    _collider->setEnabled(false);
    transform().setParent(parentBone);
    // The pose is relative to the hand, so the parent is set first.
    transform().setLocalPose(localPosition, Quat::euler(localEulerAngles));
    _playerWeapon->UpdateParent();
    OnWeaponPickedUpEvent();
}

}  // namespace Brackwater
