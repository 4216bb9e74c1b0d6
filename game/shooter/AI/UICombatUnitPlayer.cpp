/*
 * Keeps a unit set beforehand and searches only without one, before `showOrHide` runs.
 */
#include "game/shooter/AI/UICombatUnitPlayer.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

void UICombatUnitPlayer::onStart() {
    if (!combatUnit) combatUnit = unitAbove(0);
    if (!combatUnit) combatUnit = unitAbove(2);
    showOrHide();
}

}  // namespace Brackwater
