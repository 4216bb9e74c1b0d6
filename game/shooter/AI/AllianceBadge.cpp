/*
 * Fills a badge's colour, logo and name from a unit's alliance data; a subclass can reword the
 * name through `caption`.
 */
#include "game/shooter/AI/AllianceBadge.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "game/shooter/AI/CombatUnit.h"

using namespace engine;

namespace Brackwater {

void AllianceBadge::SetCombatUnitImageData(Ref<CombatUnit> unit) {
    const CombatUnitImageData* look = unit->CombatUnitImageData();
    if (!look) return;

    colorImage->color = look->color;
    logoImage->sprite = look->sprite;
    nameUnionText->text = caption(*unit, look->name);
}

Ref<CombatUnit> AllianceBadge::unitAbove(int levels) const {
    Ref<Transform> holder = transform();
    // With `levels` 2 this ends at the parent's parent, with 0 at the badge's own object; it ends
    // unset when the hierarchy has fewer levels.
    for (; holder && levels > 0; --levels) holder = holder->parent();
    return holder ? holder->getComponent<CombatUnit>() : nullptr;
}

void AllianceBadge::showOrHide() {
    if (combatUnit)
        SetCombatUnitImageData(combatUnit);
    else
        object().setActive(false);
}

}  // namespace Brackwater
