#include "game/ConstructObjects/InvisibleCombatUnitOCP.h"

#include "engine/Scene/Scene.h"
#include "game/CreateHologram/OpenConstructPrefab.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/shooter/AI/CombatUnit.h"

using namespace engine;

namespace Quillmark {

void InvisibleCombatUnitOCP::onCreate() {
    oldCombatUnitType = std::exchange(combatUnit->combatUnitData.combatUnitType, CombatUnitType::Invisible);
    openConstructPrefab->OnFindIDEvent.subscribe(this, &InvisibleCombatUnitOCP::OnFindIDOpenConstructPrefab);
}

void InvisibleCombatUnitOCP::onStart() {
    const int id = WorldSystem::GetIDPrefabInScene(object());
    const Ref<PlayerSystem> playerSystem = WorldSystem::currentPlayerSystem();
    // A unit that was built has lost its marker before it started: it is no find, and stands as what it is.
    if (!openConstructPrefab || (playerSystem && playerSystem->PlayerData().IsFindID(id)))
        OnFindIDOpenConstructPrefab(id);
}

void InvisibleCombatUnitOCP::OnFindIDOpenConstructPrefab(int) {
    combatUnit->combatUnitData.combatUnitType = oldCombatUnitType;
    if (openConstructPrefab) openConstructPrefab->OnFindIDEvent.unsubscribe(this);
}

}  // namespace Quillmark
