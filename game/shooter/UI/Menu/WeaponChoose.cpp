/*
 * Steps through the weapons, and makes the text, the stored tag and the active object follow
 * weaponIndex.
 */
#include "game/shooter/UI/Menu/WeaponChoose.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "game/shooter/SaveLoad.h"

using namespace engine;

namespace Brackwater::UI::Menu {

void WeaponChoose::browse(int direction) {
    // Wraps round: with 3 weapons, back from 0 gives (0 - 1 + 3) % 3 = 2.
    step(weaponIndex, direction, weapons.count());
    refresh();
}

void WeaponChoose::refresh() {
    const std::string tag = weapons[weaponIndex]->tag();
    infoText->text = tag;
    SaveLoad::SetWeaponTag(tag);
    for (int index = 0; index < weapons.count(); ++index) weapons[index]->setActive(index == weaponIndex);
}

}  // namespace Brackwater::UI::Menu
