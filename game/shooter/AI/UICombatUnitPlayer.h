#pragma once

#include "game/shooter/AI/AllianceBadge.h"

namespace Brackwater {

/// The player's alliance badge. Without a `combatUnit` it looks on its own object and two levels up.
class UICombatUnitPlayer : public AllianceBadge {
protected:
    void onStart() override;
};

}  // namespace Brackwater
