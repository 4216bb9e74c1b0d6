#pragma once

#include "game/shooter/AI/AllianceBadge.h"

namespace Brackwater {

/// The alliance badge of an NPC. Place it on the unit's object, or two or three levels below it.
class UICombatUnit : public AllianceBadge {
public:
    std::string nemeAutoCreate = "AUTOBOT";  ///< Shown in place of the alliance's name on units from a wave spawner.

protected:
    void onStart() override;
    std::string caption(const CombatUnit& unit, std::string allianceName) const override;
};

}  // namespace Brackwater
