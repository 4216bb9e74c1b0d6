#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The named stats of an object such as a weapon, registered with the character that holds it.
class objectStatsSystem : public engine::Component {
public:
    // Built with the stats of objects.
    /// Registers this object's stats with its holder's object-stats manager.
    void addObjectStatsToMainManager();
};

}  // namespace Velmora
