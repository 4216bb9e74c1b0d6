#pragma once

namespace Velmora::testing {

/// Open ground of 60 m by 60 m baked for walkers, and the factions of guards and of the player, who are enemies.
inline constexpr const char* guardsYard = R"(
objects:
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}, NavigationSurface: }
  Factions:
    factionSystem:
      factionList:
        - Name: Guards
          relationWithFactions: [{factionName: Player, relation: enemy}]
        - Name: Player
          relationWithFactions: [{factionName: Guards, relation: enemy}]
)";

}  // namespace Velmora::testing
