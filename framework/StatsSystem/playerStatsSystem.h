#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A character's named stats, through which health, shield, money, strength, experience and energy are read and
/// written by name, with optional maximums and change events.
class playerStatsSystem : public engine::Component {
public:
    bool playerStatsActive = true;

    /// -1 for a stat that is not listed.
    float getStatValue(const std::string& statName);
    /// Only while stats are active.
    void increasePlayerStat(const std::string& statName, float amount);
    void enableOrDisableBoolPlayerStat(const std::string& statName, bool state);
    /// Sets the first stat of exactly that name and fires its value event; an unknown name does nothing.
    void updateStatValue(const std::string& statName, float value);
    /// While stats are active, adds the amount to the first stat of exactly that name; an unknown name does nothing.
    void addOrRemovePlayerStatAmount(const std::string& statName, float amount);

    // Built with the character's stats.
    /// While stats are active, lowers the stat of that name by the amount, not below 0, and fires its use event.
    void usePlayerStat(const std::string& statName, float amount);
};

}  // namespace Velmora
