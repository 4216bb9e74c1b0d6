#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A character's faction, and whom it counts as enemy.
class characterFactionManager : public engine::Component {
public:
    /// False until it knows its faction system.
    bool isCharacterEnemy(const std::string& factionName);
    void removeCharacterDeadFromFaction();
    void changeCharacterToFaction(const std::string& factionName);
    void addCharacterFromFaction();
};

}  // namespace Velmora
