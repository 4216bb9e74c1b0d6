/*
 * Fills a weapon slot and moves the highlight between slots on a tap. The slots share one static
 * reference, through which the tapped one finds the slot to switch off before it announces itself.
 */
#include "game/shooter/Inventory/UIInventoryWeaponUnit.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"

using namespace engine;

namespace Brackwater {

void UIInventoryWeaponUnit::onCreate() {
    button->onClick.subscribe(this, &UIInventoryWeaponUnit::OnClickButton);
}

void UIInventoryWeaponUnit::SetSprite(Shared<Texture> sprite) {
    image->sprite = sprite;
}

void UIInventoryWeaponUnit::SetText(const std::string& name) {
    text->text = name;
}

void UIInventoryWeaponUnit::SetBulletCountText(bool isVisible, const std::string& count) {
    bulletCountParent->setActive(isVisible);
    bulletCountText->text = count;
}

void UIInventoryWeaponUnit::SetIsActiveUnit(bool highlighted) {
    isActiveUnit = highlighted;
    // Set when switching off too, so a tap must highlight its own slot last. Called alone, this
    // leaves other slots' colours as they are.
    uIInventoryWeaponUnit = this;
    background->color = settingColors->colorFor(isActiveUnit);
}

void UIInventoryWeaponUnit::OnClickButton() {
    if (uIInventoryWeaponUnit) uIInventoryWeaponUnit->SetIsActiveUnit(false);
    SetIsActiveUnit(true);
    OnActiveInventoryWeaponUnitEvent(this);
}

}  // namespace Brackwater
