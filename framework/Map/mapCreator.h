#pragma once

#include "framework/Framework.h"

namespace Velmora {

class mapSystem;

/// The scene's map: its floors, icons and the players who look at it.
class mapCreator : public engine::Component {
public:
    /// Registers a player's map, replacing a stale record of the same player.
    void addNewPlayer(Ref<mapSystem> playerMap, Ref<SceneObject> player, bool creatingCharactersOnEditor);
};

}  // namespace Velmora
