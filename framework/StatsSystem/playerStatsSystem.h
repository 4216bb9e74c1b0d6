#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A character's named stats, through which health, shield, money, strength, experience and energy are read and
/// written by name.
class playerStatsSystem : public engine::Component {
public:
    bool playerStatsActive = true;

    /// Sets the first stat of exactly that name and fires its value event; an unknown name does nothing.
    void updateStatValue(const std::string& statName, float value);
};

}  // namespace Velmora
