#pragma once

#include "game/Game.h"

namespace Brackwater {

/// How an alliance is shown.
struct CombatUnitImageData {
    std::string name;
    Color color = Color::red;
    Shared<engine::Texture> sprite;
};

/// The alliances, by union id.
class CombatUnitImageSetting : public engine::Asset {
public:
    List<CombatUnitImageData> combatUnitImageDatas;

    const List<CombatUnitImageData>& CombatUnitImageDatas() const { return combatUnitImageDatas; }
    /// Null outside the table.
    const CombatUnitImageData* GetCombatUnitImageData(int idIndex) const {
        return combatUnitImageDatas.hasIndex(idIndex) ? &combatUnitImageDatas[idIndex] : nullptr;
    }
};

}  // namespace Brackwater
