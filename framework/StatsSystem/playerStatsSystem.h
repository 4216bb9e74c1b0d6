#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A character's named stats, with optional maximums and change events.
class playerStatsSystem : public engine::Component {
public:
    /// -1 for a stat that is not listed.
    float getStatValue(const std::string& statName);
    /// Only while stats are active.
    void increasePlayerStat(const std::string& statName, float amount);
    void enableOrDisableBoolPlayerStat(const std::string& statName, bool state);
};

}  // namespace Velmora
