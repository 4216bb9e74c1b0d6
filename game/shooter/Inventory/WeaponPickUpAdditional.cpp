/*
 * Switches the animator and the scale on the events of the `WeaponPickUp` beside it, which must
 * exist. Until the first event, both stay as the scene set them.
 */
#include "game/shooter/Inventory/WeaponPickUpAdditional.h"

#include "engine/Animation/Animator.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/Inventory/WeaponPickUp.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr float droppedScale = 2;

}  // namespace

void WeaponPickUpAdditional::onCreate() {
    if (!_animator) _animator = getComponent<Animator>();

    WeaponPickUp& pickUp = *getComponent<WeaponPickUp>();
    pickUp.OnWeaponPickedUpEvent.subscribe(this, [this] { showDropped(false); });
    pickUp.OnWeaponDroppedEvent.subscribe(this, [this] { showDropped(true); });
}

void WeaponPickUpAdditional::showDropped(bool dropped) {
    _animator->setEnabled(dropped);
    // Absolute, not a factor: picking up gives scale 1, whatever it was before.
    transform().setLocalScale(Vec3::one * (dropped ? droppedScale : 1));
}

}  // namespace Brackwater
