/*
 * Switches between guns by activating one object and deactivating the one before it, with
 * currentIndex as the record of which is out.
 */
#include "game/shooter/AI/Weapons/HandGunWeapons.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

void HandGunWeapons::onCreate() {
    for (const Ref<HandGunWeapon> gun : handGunWeapons) {
        if (!gun) continue;
        gun->object().setActive(false);
        gun->SetOwnerTransform(ownerTransform);
    }
    // Since currentIndex starts at -1, index 0 counts as a change here, and the first gun is
    // activated again after the loop hid it.
    GetHandGun(0);
}

Ref<HandGunWeapon> HandGunWeapons::GetHandGun(int index) {
    const Ref<HandGunWeapon> gun = gunAt(index);
    if (index == currentIndex) return gun;

    if (const Ref<HandGunWeapon> previous = gunAt(currentIndex)) previous->object().setActive(false);
    if (!gun) return nullptr;

    gun->object().setActive(true);
    gun->SetOwnerTransform(ownerTransform);
    currentIndex = index;
    return gun;
}

const HandGunAttackData* HandGunWeapons::GetHandGunAttackData(int index) {
    const Ref<HandGunWeapon> gun = GetHandGun(index);
    // Points into the gun component itself, so it is good only while that gun exists.
    return gun ? &gun->HandGunAttackData() : nullptr;
}

Ref<HandGunWeapon> HandGunWeapons::gunAt(int index) const {
    return handGunWeapons.hasIndex(index) ? handGunWeapons[index] : nullptr;
}

}  // namespace Brackwater
