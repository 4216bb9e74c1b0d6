#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The health of a character or an object, with the whole damage pipeline.
class health : public engine::Component {
public:
    /// The names that its health bar shows.
    void setAllyNewNameIngame(const std::string& name);
    void setEnemyNewNameIngame(const std::string& name);
    /// Shows the ally name and colour on the health bar.
    void updateNameWithAlly();
    void updateNameWithEnemy();
    /// Full health again, alive.
    void resurrect();
    void setSliderVisibleState(bool state);
    void setSedateState(bool state);
    /// Damage from the character itself, through the whole pipeline.
    void takeConstantDamage(float amount);
};

}  // namespace Velmora
