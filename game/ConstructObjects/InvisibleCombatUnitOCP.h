#pragma once

#include "game/shooter/AI/CombatUnitData.h"

namespace Quillmark {

class OpenConstructPrefab;

/// Hides a discoverable combat unit from target scanners until the player's record holds it.
class InvisibleCombatUnitOCP : public engine::Component {
public:
    Ref<OpenConstructPrefab> openConstructPrefab;
    Ref<CombatUnit> combatUnit;

    void OnFindIDOpenConstructPrefab(int id);

protected:
    void onCreate() override;
    void onStart() override;

private:
    CombatUnitType oldCombatUnitType = CombatUnitType::Human;
};

}  // namespace Quillmark
