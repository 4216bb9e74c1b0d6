/*
 * Remembers the selected hand weapon by index and shows or hides its object, keeping isActive in
 * step with the last request.
 */
#include "game/shooter/AI/Weapons/HandHitWeapons.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

void HandHitWeapons::onCreate() {
    for (const Ref<HandHitWeapon> weapon : handHitWeapons)
        if (weapon) weapon->object().setActive(false);
    // currentIndex is already 0, so this changes nothing: the first weapon stays hidden and
    // isActive stays false.
    SetHandHitAttackData(0);
}

const HandHitAttackData* HandHitWeapons::SetHandHitAttackData(int index) {
    if (index != currentIndex) {
        // Must come before currentIndex changes, because showCurrent acts on whichever weapon that
        // index names.
        showCurrent(false);
        currentIndex = index;
        SetIsActive(true);
    }
    const Ref<HandHitWeapon> weapon = weaponAt(index);
    return weapon ? &weapon->HandHitAttackData() : nullptr;
}

void HandHitWeapons::SetIsActive(bool active) {
    isActive = active;
    showCurrent(active);
}

Ref<HandHitWeapon> HandHitWeapons::weaponAt(int index) const {
    return handHitWeapons.hasIndex(index) ? handHitWeapons[index] : nullptr;
}

void HandHitWeapons::showCurrent(bool shown) {
    if (const Ref<HandHitWeapon> weapon = weaponAt(currentIndex)) weapon->object().setActive(shown);
}

}  // namespace Brackwater
