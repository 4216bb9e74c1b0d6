/*
 * Binds the badge to the first unit found at level 0, 2 or 3, in that order, before deciding on
 * its visibility; automatically created units get a fixed caption.
 */
#include "game/shooter/AI/UICombatUnit.h"

#include "engine/Scene/Scene.h"
#include "game/shooter/AI/CombatUnit.h"

using namespace engine;

namespace Brackwater {

void UICombatUnit::onStart() {
    combatUnit = unitAbove(0);
    if (!combatUnit) combatUnit = unitAbove(2);
    if (!combatUnit) combatUnit = unitAbove(3);
    showOrHide();
}

std::string UICombatUnit::caption(const CombatUnit& unit, std::string allianceName) const {
    return unit.combatUnitData.isAutoCreate ? nemeAutoCreate : allianceName;
}

}  // namespace Brackwater
