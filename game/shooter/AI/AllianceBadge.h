#pragma once

#include "game/Game.h"

namespace Brackwater {

/// What the badges of NPCs and of the player have in common: the colour, the logo and the name of a unit's alliance.
class AllianceBadge : public engine::Component {
public:
    Ref<engine::Picture> colorImage;
    Ref<engine::Picture> logoImage;
    Ref<engine::Label> nameUnionText;
    Ref<CombatUnit> combatUnit;

    /// Keeps the authored look when the unit's alliance has none.
    void SetCombatUnitImageData(Ref<CombatUnit> unit);

protected:
    /// The unit on the object that many levels up.
    Ref<CombatUnit> unitAbove(int levels) const;
    /// Shows `combatUnit`, or hides the badge when there is none.
    void showOrHide();
    virtual std::string caption(const CombatUnit& /*unit*/, std::string allianceName) const { return allianceName; }
};

}  // namespace Brackwater
